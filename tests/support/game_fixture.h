// A fresh world with every game class registered, a fresh in-memory
// preference store, the state record at its start values, and the sound
// clips, pictures and input the game's tests use.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_service.h"
#include "engine/gui/picture_catalogue.h"
#include "engine/input/input_service.h"
#include "game/register_all.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "state/static_variables.h"
#include "support/world_fixture.h"

namespace rl::test {

class GameTest : public WorldTest {
 protected:
  explicit GameTest(WorldConfig config = {}) : WorldTest(std::move(config)) {}
  void SetUp() override {
    game::registerAll();
    StaticVariables::restoreStartValues();
    m_prefs = makeMemoryPrefStore();
    rl::setPrefStore(m_prefs.get());
    for (const char* clip : {"win", "fail", "check", "diamond", "hit", "start"}) audio().addClip(clip, 0.5f);
    for (const char* picture : {"play", "panel", "tuts", "loading"}) pictures().add(picture, 640, 400);
  }
  void TearDown() override { rl::setPrefStore(nullptr); }

  AudioService& audio() { return *world.service<AudioService>(); }
  PictureCatalogue& pictures() { return *world.service<PictureCatalogue>(); }
  InputService& input() { return *world.service<InputService>(); }

  // A finger put down at a screen point (pixels, bottom left) for one frame,
  // then lifted in the next.
  void tap(Vec2 at, int finger = 0) {
    input().push(InputEvent::touchDown(finger, at));
    frames(1);
    input().push(InputEvent::touchUp(finger, at));
    frames(1);
  }
  size_t timesLogged(const std::string& line) { return world.log().count(line); }
  // An object of the active scene by name, shown or hidden.
  GameObject* object(const std::string& name) {
    GameObject* found = nullptr;
    world.forEachObject([&](const GameObject& g) {
      if (!found && g.name() == name) found = const_cast<GameObject*>(&g);
    });
    return found;
  }
  bool shown(const std::string& name) {
    GameObject* g = object(name);
    return g && g->activeInHierarchy();
  }

 private:
  std::unique_ptr<PrefStore> m_prefs;
};

}  // namespace rl::test
