/*
 * Switches an image effect on or off for the camera on the same object: the render service lists
 * it while enabled and asks shows() as it gathers the frame.
 */
#include "platform/render/image_effect.h"

#include "engine/render/render_service.h"
#include "platform/engine/log.h"
#include "platform/prefs.h"

namespace rl {

namespace {
constexpr int kSwitchOn = 3;  // how the settings panel stores a switch that is on
}

void ImageEffect::reflect(ClassBuilder<ImageEffect>& c) {
  c.field("effect", &ImageEffect::effect).field("prefKey", &ImageEffect::prefKey).field("toggle", &ImageEffect::toggle);
}

// A toggle is followed live and outranks the preference, which is read once in start(), so a later
// change to the stored value does not show here.
bool ImageEffect::shows() const {
  if (!isActiveAndEnabled()) return false;
  return toggle ? toggle->isOn() : m_stored;
}

void ImageEffect::awake() {
  // Only reported: the component stays, but sets neither effect flag on the camera.
  if (!isLightShafts() && !isColorGrading())
    Debug::logError(*this, "effect '" + effect + "' is none of \"lightShafts\", \"colorGrading\"");
}

void ImageEffect::start() {
  if (!prefKey.empty()) m_stored = Prefs::getInt(prefKey) == kSwitchOn;
}

void ImageEffect::onEnable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->add(*this);
}
void ImageEffect::onDisable() {
  if (auto* r = World::of(gameObject()).service<RenderService>()) r->remove(*this);
}

}  // namespace rl
