/*
 * Sets the image's texture offset to start plus game time times speed; with start 0 and speed 0.5,
 * three seconds give x = 1.5.
 */
#include "uianim/parallax.h"


void Parallax::reflect(rl::ClassBuilder<Parallax>& c) {
  c.field("speed", &Parallax::speed).field("start", &Parallax::start).field("offset", &Parallax::offset);
}

void Parallax::update() {
  if (!m_looked) {
    // Set before the lookup, so a missing image is searched for and logged once, not on every
    // frame.
    m_looked = true;
    m_image = getComponent<rl::UIImage>();
    if (!m_image) rl::Debug::logError(*this, "the object has no UI image to scroll");
  }
  offset.x = start + rl::Time::time() * speed;
  if (m_image) m_image->material().setMainTextureOffset(offset);
}
