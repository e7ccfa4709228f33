#include "world/car_ai_movement_controller.h"

#include "world/scene_lookup.h"

using namespace rl;

void CarAIMovementController::start() {
  // Stays empty when no object has the tag, and update then returns before it measures anything.
  if (GameObject* player = findTaggedFor(*this, "Player")) _lookAtTransform = &player->transform();
}

void CarAIMovementController::update() {
  if (_isCollision) return;
  // Without the player's vehicle there is nothing to measure (reported on the first frame).
  if (!_lookAtTransform) return;
  dis = math::distance(transform().position(), _lookAtTransform->position());
  if (_isAnimating) {
    // A vehicle starts out counted as held, so one made next to the player
    // goes on until the player has left it once.
    if (dis < kWaitDistance && !_isPause) {
      _isPause = true;
      PauseMovement();
    }
    if (dis > kWaitDistance && _isPause) {
      _isPause = false;
      resumeMovement();
    }
    if (dis > kHoldDistance) {
      PauseMovement();
      _isAnimating = false;
    }
  } else if (dis < kResumeDistance) {
    _isPause = false;
    resumeMovement();
    _isAnimating = true;
  }
}

PathMover* CarAIMovementController::mover() {
  if (!m_mover) m_mover = getComponent<PathMover>();
  return m_mover.get();
}

TweenAnimation* CarAIMovementController::animation() {
  if (!m_animation) m_animation = getComponent<TweenAnimation>();
  return m_animation.get();
}

void CarAIMovementController::setAnimationEnabled(bool enabled) {
  if (auto* a = animation()) a->setEnabled(enabled);
}

void CarAIMovementController::PauseMovement() {
  if (auto* m = mover()) m->pause();
  setAnimationEnabled(false);
}

void CarAIMovementController::resumeMovement() {
  // The tween animation stays as it is: a held animation is not let go here.
  if (auto* m = mover()) m->resume();
}

// Scene events decide when a vehicle starts; a hit one only loses its
// distance rule, so a start asked for later still runs.
void CarAIMovementController::EnableMovement() {
  if (auto* m = mover()) m->startMove();
  setAnimationEnabled(true);
}

void CarAIMovementController::DisableMovement() {
  if (auto* m = mover()) m->stop();
  if (auto* animation = getComponent<TweenAnimation>()) {
    animation->setEnabled(false);
    destroy(animation);
  }
}

void CarAIMovementController::OnCarhit() {
  // Raised before the stop: update and EnableMovement both return on it, so neither sets the mover
  // going again.
  _isCollision = true;
  DisableMovement();
}

// Destroys the whole object the component sits on, not just the component.
void CarAIMovementController::deleteHumoid() { destroy(&gameObject()); }

void CarAIMovementController::reflect(ClassBuilder<CarAIMovementController>& c) {
  c.field("_isCollision", &CarAIMovementController::_isCollision)
      .field("dis", &CarAIMovementController::dis)
      .field("_isAnimating", &CarAIMovementController::_isAnimating)
      .field("_isPause", &CarAIMovementController::_isPause)
      .field("_lookAtTransform", &CarAIMovementController::_lookAtTransform)
      .op("PauseMovement", &CarAIMovementController::PauseMovement)
      .op("resumeMovement", &CarAIMovementController::resumeMovement)
      .op("EnableMovement", &CarAIMovementController::EnableMovement)
      .op("DisableMovement", &CarAIMovementController::DisableMovement)
      .op("OnCarhit", &CarAIMovementController::OnCarhit)
      .op("deleteHumoid", &CarAIMovementController::deleteHumoid);
}
