#include "controls/control_enabled.h"

#include "controls/fade_at_once.h"
#include "state/static_variables.h"

using namespace rl;

namespace {
constexpr float kLit = 0.5f;
constexpr float kDim = 0.3f;
}  // namespace

// Never unregistered: a disabled instance stays the registered one, and only
// a destroyed one (which reads as not set) lets a later scene's register.
void ControlEnabled::onEnable() {
  registerInstance(mstatic_controls, this);
  Controls();
}

void ControlEnabled::Controls() {
  // The icon order differs from the input reader's: buttons are checked first.
  enum { kNone, kButtons, kWheel, kTilt } lit = kNone;
  // With the button and wheel flags both set, only the button icon is lit.
  if (StaticVariables::sv_btnController) lit = kButtons;
  else if (StaticVariables::sv_steeringControl) lit = kWheel;
  else if (StaticVariables::sv_tiltControl) lit = kTilt;
  // With no flag set the icons keep the alpha they had.
  if (lit == kNone) return;
  fadeIcon(mgui_btnTurn, "mgui_btnTurn", lit == kButtons ? kLit : kDim);
  fadeIcon(mgui_steer, "mgui_steer", lit == kWheel ? kLit : kDim);
  fadeIcon(mgui_tilt, "mgui_tilt", lit == kTilt ? kLit : kDim);
}

void ControlEnabled::fadeIcon(const Ref<ScreenTexture>& icon, const char* field, float alpha) {
  if (!icon) {
    Debug::logError(*this, std::string(field) + " is not set");
    return;
  }
  // Duration 0 and unscaled: the icons change at once, also while paused.
  game::fadeAtOnce(*icon, alpha);
}

void ControlEnabled::reflect(ClassBuilder<ControlEnabled>& c) {
  c.field("mgui_steer", &ControlEnabled::mgui_steer)
      .field("mgui_btnTurn", &ControlEnabled::mgui_btnTurn)
      .field("mgui_tilt", &ControlEnabled::mgui_tilt)
      .op("Controls", &ControlEnabled::Controls);
}
