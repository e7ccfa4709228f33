// The static Input facade, forwarding to the running world's input service.
#include <string>

#include "engine/input/input_service.h"

namespace rl {

namespace {
// Looked up on each call, so the facade follows a change of the current world and holds no pointer
// to an old one.
InputService* input() {
  World* w = World::currentOrNull();
  return w ? w->service<InputService>() : nullptr;
}
// touches() returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<Touch> kNoTouches;
}  // namespace

const std::vector<Touch>& Input::touches() {
  InputService* s = input();
  return s ? s->touches() : kNoTouches;
}
int Input::touchCount() { return static_cast<int>(touches().size()); }
Touch Input::getTouch(int index) {
  const auto& t = touches();
  // The sign is tested before the cast to an unsigned type. A bad index logs an error and gives a
  // default Touch.
  if (index >= 0 && static_cast<size_t>(index) < t.size()) return t[static_cast<size_t>(index)];
  Debug::logError("Input.getTouch: index " + std::to_string(index) + " is outside the " +
                  std::to_string(t.size()) + " current touches");
  return Touch{};
}
bool Input::multiTouchEnabled() {
  InputService* s = input();
  // Without a service this reads false, as the button and key queries do.
  return s && s->multiTouchEnabled();
}
void Input::setMultiTouchEnabled(bool enabled) {
  // With no service the setting is dropped, not kept for a later one.
  if (InputService* s = input()) s->setMultiTouchEnabled(enabled);
}
bool Input::getMouseButton(int button) {
  InputService* s = input();
  return s && s->button(button);
}
// The service resets its edges in beginFrame(), so a press reads true for one frame, while
// getMouseButton() stays true as long as the button is held.
bool Input::getMouseButtonDown(int button) {
  InputService* s = input();
  return s && s->buttonDown(button);
}
bool Input::getMouseButtonUp(int button) {
  InputService* s = input();
  return s && s->buttonUp(button);
}
Vec3 Input::mousePosition() {
  InputService* s = input();
  // With no service the pointer reads as the bottom left corner.
  Vec2 p = s ? s->pointerPosition() : Vec2(0, 0);
  return {p.x, p.y, 0};
}
bool Input::getKey(KeyCode key) {
  InputService* s = input();
  return s && s->key(key);
}
bool Input::getKeyDown(KeyCode key) {
  InputService* s = input();
  return s && s->keyDown(key);
}
bool Input::getKeyUp(KeyCode key) {
  InputService* s = input();
  return s && s->keyUp(key);
}
bool Input::anyKeyDown() {
  InputService* s = input();
  return s && s->anyKeyDown();
}

}  // namespace rl
