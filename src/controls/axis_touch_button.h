// An on-screen button that pushes a named virtual axis towards its value
// while a finger rests on it; by its object's name it can also be the
// accelerator or brake pedal (with pictures and brake lights) or the hand brake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/physics.h"
#include "platform/vehicle.h"
#include "platform/virtual_input.h"

class AxisTouchButton : public rl::Component {
 public:
  std::string axisName = "Horizontal";
  float axisValue = 1;
  float responseSpeed = 3;
  float returnToCentreSpeed = 3;
  rl::Ref<AxisTouchButton> pairedWith;
  rl::Rect rect;  // touch coordinates (bottom left, y up)
  std::shared_ptr<rl::VirtualAxis> axis;
  bool pressedThisFrame = false;
  float axisCentre = 0;
  int mi_accel = 0;  // 0 plain, 1 accelerator, 2 brake pedal, 3 hand brake
  rl::Texture mgui_brakeUp;
  rl::Texture mgui_brakeDown;
  rl::Texture mgui_accUp;
  rl::Texture mgui_accDown;
  rl::Ref<rl::VehicleController> car;
  static constexpr float MphtoMps = 2.237f;
  rl::Ref<rl::Rigidbody> mrb_car;

  void onEnable() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<AxisTouchButton>& c);

 private:
  enum Kind { kPlain = 0, kAccelerator = 1, kBrakePedal = 2, kHandBrake = 3 };

  void pairing();
  void moveAxisToValue();
  // Each returns false when the press step must end there (no brake lights).
  bool press();
  bool release();
  void pressHandBrake();
  void showPicture(const rl::Texture& picture);
  bool showing(const rl::Texture& picture) const;
  float speedMph() const;
  bool fingerRestsInside() const;

  // Enabled buttons, so a button can find the other one on its axis.
  static inline std::vector<rl::Ref<AxisTouchButton>> s_enabled;
  // A finger pressed this button and it has not been released since.
  bool m_held = false;
  // The frame in which this button last brought the shared axis back.
  uint64_t m_returnedFrame = 0;
};
