#include "controls/steering_gui.h"

#include <algorithm>
#include <cmath>

#include "controls/touch_phases.h"

using namespace rl;
using controls::finished;
using controls::resting;

namespace {

constexpr float kDeadZonePixels = 20;
constexpr float kMostOfHeight = 0.42f;  // of the screen height: the wheel's largest size
constexpr float kBottomMargin = 0.03f;  // of the screen height, below the wheel

}  // namespace

void SteeringGUI::onEnable() {
  Input::setMultiTouchEnabled(true);
  wheelBeingHeld = false;
  const int W = Screen::width();
  const int H = Screen::height();
  // The wheel is square and sized by the screen width, but on screens longer than 16 : 9 that
  // would push its bottom off the screen: there it is held to the height and clear of the
  // bottom edge and the notch.
  const float w = static_cast<float>(W), h = static_cast<float>(H);
  const float size = std::min(w / 4.5f, kMostOfHeight * h);
  const float top = std::min(h / 1.8f, h - kBottomMargin * h - size);
  const float left = std::max(static_cast<float>(W / 18), ScreenLayout::safeArea(W, H).x);
  wheelPosition = Rect{left, top, size, size};
  wheelCenter = Vec2(wheelPosition.x + wheelPosition.width * 0.5f,
                     static_cast<float>(H) - wheelPosition.y - wheelPosition.height * 0.5f);
  wheelAngle = 0;
}

float SteeringGUI::fingerAngle(Vec2 p) const {
  const Vec2 from(0, 1);
  const Vec2 to = p - wheelCenter;
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0;
  const float cosine = math::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * math::kRad2Deg;
}

void SteeringGUI::update() {
  // Published first, so the reader sees the previous frame's turn.
  SteerAngle = wheelAngle / 100;
  if (wheelBeingHeld) followHoldingFinger();
  else grabOrRelease();
}

void SteeringGUI::followHoldingFinger() {
  for (const Touch& t : Input::touches()) {
    if (t.fingerId != touchId) continue;
    touchPosition = t.position;
    if (finished(t.phase)) {
      wheelBeingHeld = false;
      Debug::log("false ");
    }
  }
  const float a = fingerAngle(touchPosition);
  if (glm::length(touchPosition - wheelCenter) > kDeadZonePixels) {
    const float d = a - wheelTempAngle;
    // The unsigned angle grows clockwise on the right and counter-clockwise
    // on the left, hence the side decides the sign.
    if (touchPosition.x > wheelCenter.x) wheelAngle -= d;
    else wheelAngle += d;
  }
  if (wheelAngle > maximumAngle) wheelAngle = maximumAngle;
  else if (wheelAngle < -maximumAngle) wheelAngle = -maximumAngle;
  wheelTempAngle = a;
}

void SteeringGUI::grabOrRelease() {
  const float H = static_cast<float>(Screen::height());
  for (const Touch& t : Input::touches()) {
    if (!resting(t.phase)) continue;
    if (!wheelPosition.contains(Vec2(t.position.x, H - t.position.y))) continue;
    Debug::log("steer");
    wheelBeingHeld = true;
    wheelTempAngle = fingerAngle(t.position);
    touchId = t.fingerId;
  }
  if (wheelAngle == 0) return;
  const float s = wheelFreeSpeed * Time::deltaTime();
  if (std::fabs(s) > std::fabs(wheelAngle)) wheelAngle = 0;
  else if (wheelAngle > 0) wheelAngle -= s;
  else wheelAngle += s;
}

void SteeringGUI::onGUI() {
  const Mat4 saved = GUI::matrix();
  const Vec2 pivot(wheelPosition.x + wheelPosition.width * 0.5f + deltaPivot.x,
                   wheelPosition.y + wheelPosition.height * 0.5f + deltaPivot.y);
  GUIUtility::rotateAroundPivot(-wheelAngle, pivot);
  if (wheelTexture) GUI::drawTexture(wheelPosition, wheelTexture);
  GUI::setMatrix(saved);
}

void SteeringGUI::reflect(ClassBuilder<SteeringGUI>& c) {
  c.field("maximumAngle", &SteeringGUI::maximumAngle)
      .field("deltaPivot", &SteeringGUI::deltaPivot)
      .field("wheelFreeSpeed", &SteeringGUI::wheelFreeSpeed)
      .field("wheelTexture", &SteeringGUI::wheelTexture)
      .field("wheelBeingHeld", &SteeringGUI::wheelBeingHeld)
      .field("wheelPosition", &SteeringGUI::wheelPosition)
      .field("wheelCenter", &SteeringGUI::wheelCenter)
      .field("wheelTempAngle", &SteeringGUI::wheelTempAngle)
      .field("touchId", &SteeringGUI::touchId)
      .field("touchPosition", &SteeringGUI::touchPosition);
}
