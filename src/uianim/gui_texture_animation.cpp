/*
 * Plays a list of pictures on the target's screen texture through a routine. A looping flipbook
 * starts by itself; a single run waits for SplashNow, which first shifts the object's own texture
 * by half its size.
 */
#include "uianim/gui_texture_animation.h"


void GuiTextureAnimation::reflect(rl::ClassBuilder<GuiTextureAnimation>& c) {
  c.field("_target", &GuiTextureAnimation::_target)
      .field("_loading", &GuiTextureAnimation::_loading)
      .field("delay", &GuiTextureAnimation::delay)
      .field("loopAnim", &GuiTextureAnimation::loopAnim)
      .op("SplashNow", &GuiTextureAnimation::SplashNow);
}

void GuiTextureAnimation::start() {
  if (loopAnim) SplashNow();
}

void GuiTextureAnimation::SplashNow() {
  if (!loopAnim) {
    if (rl::ScreenTexture* own = getComponent<rl::ScreenTexture>()) {
      rl::Rect r = own->pixelInset();
      // A 200 by 100 picture gets the inset position -100, -50, which puts its middle at the
      // inset's origin.
      r.x = -r.width * 0.5f;
      r.y = -r.height * 0.5f;
      own->setPixelInset(r);
    } else {
      rl::Debug::logError(*this, "the object has no screen texture to centre");
    }
  }
  startRoutine(ChangeTexture(), "ChangeTexture");
}

rl::Routine GuiTextureAnimation::ChangeTexture() {
  // A looping flipbook shows frame 0 again right after the last wait; an
  // empty list ends at once, looping or not.
  do {
    // Without this exit an empty looping list would spin forever, since no wait would be reached.
    if (_loading.empty()) co_return;
    for (const rl::Texture& frame : _loading) {
      // Looked up for every frame, so a target that loses its texture during the run ends the
      // routine.
      rl::ScreenTexture* shown = _target ? _target->getComponent<rl::ScreenTexture>() : nullptr;
      if (!shown) {
        rl::Debug::logError(*this, "_target has no screen texture");
        co_return;
      }
      shown->setTexture(frame);
      co_await rl::WaitForSeconds(delay);
    }
  } while (loopAnim);
}
