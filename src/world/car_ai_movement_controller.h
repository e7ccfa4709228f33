// One traffic vehicle: runs or holds its path mover by the distance to the
// player's vehicle, and stops for good once it has been hit. Scene events
// call EnableMovement, DisableMovement, OnCarhit and deleteHumoid by name.
#pragma once

#include "platform/engine.h"
#include "platform/pathmover.h"
#include "platform/tween.h"

class CarAIMovementController : public rl::Component {
 public:
  bool _isCollision = false;
  float dis = 0;
  bool _isAnimating = true;
  bool _isPause = true;
  rl::Ref<rl::Transform> _lookAtTransform;

  // Closer than this the vehicle waits for the player; farther it goes on.
  static constexpr float kWaitDistance = 10;
  // An active vehicle farther than this is held and leaves the active range.
  static constexpr float kHoldDistance = 50;
  // An inactive vehicle closer than this is resumed and enters the active range.
  static constexpr float kResumeDistance = 100;

  void PauseMovement();
  void resumeMovement();
  void EnableMovement();
  void DisableMovement();
  void OnCarhit();
  void deleteHumoid();

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<CarAIMovementController>& c);

 private:
  void setAnimationEnabled(bool enabled);
  // The object's path mover and tween animation, looked up again only while missing: a vehicle
  // between 50 and 100 from the player is held and resumed on alternate frames.
  rl::PathMover* mover();
  rl::TweenAnimation* animation();
  rl::Ref<rl::PathMover> m_mover;
  rl::Ref<rl::TweenAnimation> m_animation;
};
