// The static VirtualInput facade and the virtual button's edges.
#include "engine/virtual_input/virtual_input_service.h"

namespace rl {

namespace {
VirtualInputService* vin() {
  World* w = World::currentOrNull();
  return w ? w->service<VirtualInputService>() : nullptr;
}
// Without a world the frame is 0, the value the edge tests below take as "no edge recorded".
uint64_t frameNow() {
  World* w = World::currentOrNull();
  return w ? w->time().frameCount : 0;
}
}  // namespace

// Calling this again while the button is held does not renew the edge, so a caller may report the
// press each frame and wentDown still fires once.
void VirtualButton::pressed() {
  if (m_held) return;
  m_held = true;
  m_pressedFrame = frameNow();
}
void VirtualButton::released() {
  if (!m_held) return;
  m_held = false;
  m_releasedFrame = frameNow();
}
// The edge shows in the frame after the press: pressed in frame 10, this is true throughout frame
// 11 and false from 12 on. Components therefore see the same answer whatever order they update in,
// while held() changes at once.
bool VirtualButton::wentDown() const { return m_pressedFrame != 0 && m_pressedFrame + 1 == frameNow(); }
bool VirtualButton::wentUp() const { return m_releasedFrame != 0 && m_releasedFrame + 1 == frameNow(); }

bool VirtualInput::axisExists(std::string_view name) { return axis(name) != nullptr; }
std::shared_ptr<VirtualAxis> VirtualInput::axis(std::string_view name) {
  VirtualInputService* s = vin();
  return s ? s->axis(name) : nullptr;
}
// Without a service the caller still gets a usable object, but one that no lookup by name will
// find. This is why setAxis and the button setters can use the result without a null test.
std::shared_ptr<VirtualAxis> VirtualInput::registerAxis(std::string_view name) {
  VirtualInputService* s = vin();
  return s ? s->registerAxis(name) : std::make_shared<VirtualAxis>(std::string(name));
}
void VirtualInput::unregisterAxis(std::string_view name) {
  if (VirtualInputService* s = vin()) s->unregisterAxis(name);
}
float VirtualInput::getAxis(std::string_view name) {
  auto a = axis(name);
  return a ? a->value() : 0.0f;
}
// The first write to an unknown name registers it, so input code need not set axes up beforehand.
// Reading through getAxis does not register: an unknown name gives 0.
void VirtualInput::setAxis(std::string_view name, float value) {
  auto a = axis(name);
  if (!a) a = registerAxis(name);
  a->update(value);
}

bool VirtualInput::buttonExists(std::string_view name) { return button(name) != nullptr; }
std::shared_ptr<VirtualButton> VirtualInput::button(std::string_view name) {
  VirtualInputService* s = vin();
  return s ? s->button(name) : nullptr;
}
std::shared_ptr<VirtualButton> VirtualInput::registerButton(std::string_view name) {
  VirtualInputService* s = vin();
  return s ? s->registerButton(name) : std::make_shared<VirtualButton>(std::string(name));
}
void VirtualInput::unregisterButton(std::string_view name) {
  if (VirtualInputService* s = vin()) s->unregisterButton(name);
}
bool VirtualInput::getButton(std::string_view name) {
  auto b = button(name);
  return b && b->held();
}
bool VirtualInput::getButtonDown(std::string_view name) {
  auto b = button(name);
  return b && b->wentDown();
}
bool VirtualInput::getButtonUp(std::string_view name) {
  auto b = button(name);
  return b && b->wentUp();
}
void VirtualInput::setButtonDown(std::string_view name) {
  auto b = button(name);
  if (!b) b = registerButton(name);
  b->pressed();
}
// Releasing an unknown name registers the button as well, so buttonExists is true afterwards when
// a world with the service is running.
void VirtualInput::setButtonUp(std::string_view name) {
  auto b = button(name);
  if (!b) b = registerButton(name);
  b->released();
}

}  // namespace rl
