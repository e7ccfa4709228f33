// The on-screen steering wheel of the wheel scheme: one finger turns it, it
// springs back when released, and it publishes its turn in SteerAngle for the
// vehicle's input reader.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class SteeringGUI : public rl::Component {
 public:
  float maximumAngle = 100;
  rl::Vec2 deltaPivot{0, 0};
  float wheelFreeSpeed = 220;
  rl::Texture wheelTexture;
  // One wheel state per run, shared by every wheel and kept across scenes.
  static inline float wheelAngle = 0;
  bool wheelBeingHeld = false;
  rl::Rect wheelPosition;  // GUI coordinates (top left, y down)
  rl::Vec2 wheelCenter{0, 0};  // touch coordinates (bottom left, y up)
  float wheelTempAngle = 0;
  int touchId = -1;
  rl::Vec2 touchPosition{0, 0};
  // wheelAngle / 100, as of the previous frame; positive is counter-clockwise.
  static inline float SteerAngle = 0;

  float GetAngle() const { return wheelAngle; }

  void onEnable() override;
  void update() override;
  void onGUI() override;

  static void reflect(rl::ClassBuilder<SteeringGUI>& c);

 private:
  // Unsigned angle in degrees between straight up and the point as seen from
  // the wheel's centre: 0 above, 180 below, on both sides.
  float fingerAngle(rl::Vec2 p) const;
  void followHoldingFinger();
  void grabOrRelease();
};
