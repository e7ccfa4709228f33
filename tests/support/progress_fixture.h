// A fresh runtime with a fresh state record and an empty in-memory
// preference store per test, as on a new install; every game class registered.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/register_all.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "state/static_variables.h"
#include "support/world_fixture.h"

namespace rl::test {

class ProgressTest : public WorldTest {
 protected:
  explicit ProgressTest(WorldConfig config = {}) : WorldTest(std::move(config)) {}
  void SetUp() override {
    StaticVariables::restoreStartValues();
    store = makeMemoryPrefStore();
    rl::setPrefStore(store.get());
    game::registerAll();
  }
  void TearDown() override { rl::setPrefStore(nullptr); }

  // A new active object carrying one component of type T.
  template <class T>
  T* spawn(const std::string& name, const std::string& tag = "Untagged") {
    GameObject* go = world.createObject(name);
    go->setTag(tag);
    return go->addComponent<T>();
  }
  size_t count(const std::string& line) { return world.log().count(line); }

  std::unique_ptr<PrefStore> store;
};

}  // namespace rl::test
