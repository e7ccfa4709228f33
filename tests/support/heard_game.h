// The shipped scenes with the game's sound rendered to memory as they run:
// what a player would hear, frame by frame, for tests to measure.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/rendered_mix.h"
#include "platform/vehicle.h"
#include "support/shipped_scenes.h"

namespace rl::test {

class HeardGame : public ShippedSceneTest {
 protected:
  void SetUp() override {
    ShippedSceneTest::SetUp();
    m_mix = &world.addService(std::make_unique<RenderedMix>(world));
  }
  RenderedMix& mix() { return *m_mix; }
  double now() const { return static_cast<double>(m_mix->samples().size()) / m_mix->rate(); }

  // The open world with the button controls, the tutorial out of the way.
  bool drive(const std::string& scene = "Traffic") {
    StaticVariables::sv_gameModeSelected = scene.rfind("Stunt", 0) == 0 ? "Traffic" : scene;
    StaticVariables::sv_btnController = true;
    if (!open(scene)) return false;
    frames(2);  // the manager's first frame takes the tutorial step
    return car() != nullptr;
  }
  VehicleController* car() {
    GameObject* p = GameObject::findWithTag("Player");
    return p ? p->getComponent<VehicleController>() : nullptr;
  }
  template <class T>
  T* onCar() {
    GameObject* p = GameObject::findWithTag("Player");
    return p ? p->getComponent<T>() : nullptr;
  }
  // Frames until `done` or `limit` seconds, calling `each` after every frame.
  void until(const std::function<bool()>& done, double limit, const std::function<void()>& each = {}) {
    for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) {
      frames(1);
      if (each) each();
    }
  }
  void quiet(const std::string& object) {
    if (GameObject* g = this->object(object))
      if (auto* s = g->getComponent<AudioSource>()) s->setVolume(0);
  }

 private:
  RenderedMix* m_mix = nullptr;
};

}  // namespace rl::test
