// A world for the driving controls: fresh global state and preference store,
// every game class registered, static control state back at its start, and
// touches fed through the input service for the next frame.
#pragma once

#include <memory>

#include "controls/steering_gui.h"
#include "engine/input/input_service.h"
#include "game/register_all.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "state/static_variables.h"
#include "support/world_fixture.h"

namespace rl::test {

class ControlsTest : public WorldTest {
 protected:
  void SetUp() override {
    StaticVariables::restoreStartValues();
    m_store = makeMemoryPrefStore();
    rl::setPrefStore(m_store.get());
    game::registerAll();
    SteeringGUI::wheelAngle = 0;
    SteeringGUI::SteerAngle = 0;
  }
  void TearDown() override { rl::setPrefStore(nullptr); }

  InputService& input() { return *world.service<InputService>(); }
  void touchDown(int finger, Vec2 p) { input().push(InputEvent::touchDown(finger, p)); }
  void touchMove(int finger, Vec2 p) { input().push(InputEvent::touchMove(finger, p)); }
  void touchUp(int finger, Vec2 p) { input().push(InputEvent::touchUp(finger, p)); }
  void frame() { world.step(1.0f / 60.0f); }

  template <class T>
  T* make(const std::string& name, Vec3 position = Vec3(0)) {
    GameObject* go = world.createObject(name);
    go->transform().setPosition(position);
    return go->addComponent<T>();
  }

 private:
  std::unique_ptr<PrefStore> m_store;
};

}  // namespace rl::test
