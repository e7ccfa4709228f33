#include "controls/axis_touch_button.h"

#include <algorithm>

#include "controls/touch_phases.h"
#include "driving/game_manager.h"
#include "world/brake_lights.h"

using namespace rl;
using controls::finished;
using controls::resting;

namespace {

// The normal drag of the player's vehicle, given back when the hand brake is let go.
constexpr float kNormalDrag = 0.1f;
constexpr float kHandBrakeDragStep = 0.5f;
constexpr float kStandingMph = 0.05f;

}  // namespace

void AxisTouchButton::onEnable() {
  std::erase_if(s_enabled, [](const Ref<AxisTouchButton>& b) { return !b; });
  s_enabled.push_back(this);
  axis = VirtualInput::axis(axisName);
  if (!axis) axis = VirtualInput::registerAxis(axisName);
  if (auto* texture = getComponent<ScreenTexture>()) {
    rect = texture->screenRect();
  } else {
    Debug::logError(*this, "no screen texture to take the button's rectangle from");
  }
  pairing();
}

void AxisTouchButton::pairing() {
  const std::string& n = name();
  if (n == "CarAccelerator") mi_accel = kAccelerator;
  else if (n == "CarBrakePedal") mi_accel = kBrakePedal;
  else if (n == "Btn_Break") mi_accel = kHandBrake;
  for (const Ref<AxisTouchButton>& other : s_enabled)
    if (other && other.get() != this && other->axisName == axisName) pairedWith = other;
  axisCentre = 0;
}

void AxisTouchButton::start() {
  GameObject* player = GameObject::findWithTag("Player");
  if (!player) return;
  car = player->getComponent<VehicleController>();
  mrb_car = player->getComponent<Rigidbody>();
}

float AxisTouchButton::speedMph() const { return car ? car->currentSpeed() * MphtoMps : 0; }

void AxisTouchButton::moveAxisToValue() {
  if (axis) axis->update(math::moveTowards(axis->value(), axisValue, responseSpeed * Time::deltaTime()));
}

bool AxisTouchButton::showing(const Texture& picture) const {
  auto* texture = getComponent<ScreenTexture>();
  return texture && texture->texture() == picture;
}

void AxisTouchButton::showPicture(const Texture& picture) {
  if (auto* texture = getComponent<ScreenTexture>(); texture && !(texture->texture() == picture))
    texture->setTexture(picture);
}

void AxisTouchButton::update() {
  if (!pairedWith) pairing();
  pressedThisFrame = false;
  for (const Touch& t : Input::touches()) {
    if (!rect.contains(t.position)) continue;
    if (resting(t.phase)) {
      if (!press()) return;
    } else if (finished(t.phase)) {
      if (!release()) return;
    }
  }
  // A finger that slid off and was lifted (or stays) outside still lets go.
  if (m_held && !fingerRestsInside()) release();
}

bool AxisTouchButton::fingerRestsInside() const {
  const auto& touches = Input::touches();
  return std::any_of(touches.begin(), touches.end(),
                     [this](const Touch& t) { return !finished(t.phase) && rect.contains(t.position); });
}

bool AxisTouchButton::press() {
  m_held = true;
  switch (mi_accel) {
    case kAccelerator:
    case kBrakePedal:
      moveAxisToValue();
      pressedThisFrame = true;
      if (mi_accel == kBrakePedal) {
        if (!BrakeLights::mscript_blight) return false;
        BrakeLights::mscript_blight->Brake();
      }
      showPicture(mi_accel == kAccelerator ? mgui_accDown : mgui_brakeDown);
      return true;
    case kHandBrake:
      pressHandBrake();
      return true;
    default:
      moveAxisToValue();
      pressedThisFrame = true;
      return true;
  }
}

void AxisTouchButton::pressHandBrake() {
  // No manager in a stunt scene: the flag is skipped, the braking still runs.
  if (GameManager::mstatic_gameManager) GameManager::mstatic_gameManager->gb_handBrake = true;
  if (!car) return;  // no player vehicle to brake
  // The kit locks the rear wheels while the lever is held, so the tail can slide.
  car->setHandBrake(true);
  const float speed = speedMph();
  // Pushes against the direction of travel; at a standstill it keeps the last push.
  if (speed > 0) axisValue = -1;
  else if (speed < 0) axisValue = 1;
  if (speed >= -kStandingMph && speed <= kStandingMph) {
    Debug::log("HANDBRAKE");
    moveAxisToValue();
    pressedThisFrame = true;
  } else if (mrb_car && car->anyWheelOnGround()) {
    mrb_car->setDrag(mrb_car->drag() + kHandBrakeDragStep);
  }
}

bool AxisTouchButton::release() {
  m_held = false;
  switch (mi_accel) {
    case kAccelerator:
      showPicture(mgui_accUp);
      return true;
    case kBrakePedal:
      if (showing(mgui_brakeUp)) return true;
      showPicture(mgui_brakeUp);
      if (!BrakeLights::mscript_blight) return false;
      BrakeLights::mscript_blight->NoBrake();
      return true;
    case kHandBrake:
      if (car) car->setHandBrake(false);
      if (mrb_car) mrb_car->setDrag(kNormalDrag);
      if (GameManager::mstatic_gameManager) GameManager::mstatic_gameManager->gb_handBrake = false;
      return true;
    default:
      return true;
  }
}

void AxisTouchButton::lateUpdate() {
  // Only a pair springs back, and only when neither of the two is pressed.
  if (!pairedWith || pressedThisFrame || pairedWith->pressedThisFrame || !axis) return;
  // Buttons on one axis share it: it returns once per frame, at half the speed,
  // and not while any of them is pressed (pedals and hand brake share one axis,
  // so a third button must not pull a pressed pedal back).
  const uint64_t frame = Time::frameCount();
  const bool stays = std::any_of(s_enabled.begin(), s_enabled.end(), [&](const Ref<AxisTouchButton>& b) {
    return b && b->axis == axis && (b->m_returnedFrame == frame || b->pressedThisFrame);
  });
  if (stays) return;
  m_returnedFrame = frame;
  axis->update(math::moveTowards(axis->value(), axisCentre, returnToCentreSpeed * Time::deltaTime() * 0.5f));
}

void AxisTouchButton::onDisable() {
  std::erase_if(s_enabled, [this](const Ref<AxisTouchButton>& b) { return !b || b.get() == this; });
  pressedThisFrame = false;
  // The name is freed even while the pair stays enabled; a name registered
  // afresh by another button since is not this button's to remove.
  if (axis && VirtualInput::axis(axisName) == axis) VirtualInput::unregisterAxis(axisName);
}

void AxisTouchButton::reflect(ClassBuilder<AxisTouchButton>& c) {
  c.field("axisName", &AxisTouchButton::axisName)
      .field("axisValue", &AxisTouchButton::axisValue)
      .field("responseSpeed", &AxisTouchButton::responseSpeed)
      .field("returnToCentreSpeed", &AxisTouchButton::returnToCentreSpeed)
      .field("pairedWith", &AxisTouchButton::pairedWith)
      .field("rect", &AxisTouchButton::rect)
      .field("pressedThisFrame", &AxisTouchButton::pressedThisFrame)
      .field("axisCentre", &AxisTouchButton::axisCentre)
      .field("mi_accel", &AxisTouchButton::mi_accel)
      .field("mgui_brakeUp", &AxisTouchButton::mgui_brakeUp)
      .field("mgui_brakeDown", &AxisTouchButton::mgui_brakeDown)
      .field("mgui_accUp", &AxisTouchButton::mgui_accUp)
      .field("mgui_accDown", &AxisTouchButton::mgui_accDown)
      .field("car", &AxisTouchButton::car)
      .field("mrb_car", &AxisTouchButton::mrb_car);
}
