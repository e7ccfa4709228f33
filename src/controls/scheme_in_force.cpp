/*
 * Shows the steering scheme as a word and as one lit icon among dimmed ones. Both engine callbacks
 * run the same step, which asks for the scheme afresh and stores nothing, so a later change of
 * scheme shows only at the next enabling.
 */
#include "controls/scheme_in_force.h"

#include "controls/fade_at_once.h"
#include "controls/steering_scheme.h"

namespace {
constexpr float kLit = 0.5f;   // the picture as painted
constexpr float kDim = 0.3f;

const char* nameOf(game::SteeringScheme s) {
  switch (s) {
    case game::SteeringScheme::Tilt: return "TILT";
    case game::SteeringScheme::Wheel: return "WHEEL";
    case game::SteeringScheme::Buttons: return "BUTTONS";
    case game::SteeringScheme::None: break;
  }
  return "";
}
}  // namespace

void SchemeInForce::reflect(rl::ClassBuilder<SchemeInForce>& c) {
  c.field("mgui_steer", &SchemeInForce::mgui_steer)
      .field("mgui_btnTurn", &SchemeInForce::mgui_btnTurn)
      .field("mgui_tilt", &SchemeInForce::mgui_tilt)
      .field("mtext_scheme", &SchemeInForce::mtext_scheme);
}

void SchemeInForce::onEnable() { follow(); }

// Repeats the enabling step because flags set after it would otherwise go unseen.
void SchemeInForce::start() { follow(); }

void SchemeInForce::follow() {
  const game::SteeringScheme scheme = game::steeringScheme();
  if (mtext_scheme) mtext_scheme->setText(nameOf(scheme));
  // No scheme yet: the icons keep what they show, as ControlEnabled leaves them.
  if (scheme == game::SteeringScheme::None) return;
  const std::pair<const rl::Ref<rl::ScreenTexture>*, game::SteeringScheme> icons[] = {
      {&mgui_btnTurn, game::SteeringScheme::Buttons},
      {&mgui_steer, game::SteeringScheme::Wheel},
      {&mgui_tilt, game::SteeringScheme::Tilt}};
  // Under Wheel, mgui_steer goes to 0.5 and the other two to 0.3; an unset icon is skipped
  // silently.
  for (const auto& [icon, lit] : icons)
    if (*icon) game::fadeAtOnce(**icon, scheme == lit ? kLit : kDim);
}
