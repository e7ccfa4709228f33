// The game fixture on the shipped assets: scenes and templates are the
// files the game loads, so a test sees the scene data a player gets.
#pragma once

#include <string>

#include "platform/gui.h"
#include "support/game_fixture.h"

namespace rl::test {

inline WorldConfig shippedAssets() {
  WorldConfig c;
  c.assetRoot = std::string(RL_SOURCE_DIR) + "/assets";
  return c;
}

class ShippedSceneTest : public GameTest {
 protected:
  ShippedSceneTest() : GameTest(shippedAssets()) {}

  // Loads a shipped scene and runs its first frame; false (with the
  // loader's error as a test failure) when it does not load.
  bool open(const std::string& scene) {
    const std::string error = world.loadSceneNow(scene).error();
    EXPECT_EQ(error, "") << scene;
    if (!error.empty()) return false;
    frames(1);
    return true;
  }
  // The middle of an element of the button-based screens, pixels from the bottom left.
  template <class Element>
  Vec2 middleOf(const std::string& name) {
    GameObject* g = object(name);
    EXPECT_NE(g, nullptr) << name;
    Element* e = g ? g->getComponent<Element>() : nullptr;
    EXPECT_NE(e, nullptr) << name;
    if (!e) return {-1, -1};
    const Rect r = e->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

}  // namespace rl::test
