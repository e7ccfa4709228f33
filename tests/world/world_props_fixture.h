// A world for the traffic and the world props: every game class registered,
// the state record at its start values, a fresh preference store, the
// physics tests' ground and vehicle at hand, and the audio record to read.
#pragma once

#include <memory>

#include "engine/audio/audio_service.h"
#include "game/register_all.h"
#include "physics/physics_fixture.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "state/static_variables.h"

namespace rl::test {

class WorldPropsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    game::registerAll();
    StaticVariables::restoreStartValues();
    m_prefs = makeMemoryPrefStore();
    rl::setPrefStore(m_prefs.get());
  }
  void TearDown() override { rl::setPrefStore(nullptr); }

  AudioService& audio() { return *world.service<AudioService>(); }

  GameObject* object(const std::string& name, const std::string& tag = "Untagged", Vec3 position = Vec3(0),
                     GameObject* parent = nullptr) {
    GameObject* go = world.createObject(name, parent ? &parent->transform() : nullptr);
    go->setTag(tag);
    go->transform().setPosition(position);
    return go;
  }
  size_t errorCount() {
    size_t n = 0;
    for (const std::string& line : logLines()) n += line.rfind("[error]", 0) == 0;
    return n;
  }

 private:
  std::unique_ptr<PrefStore> m_prefs;
};

}  // namespace rl::test
