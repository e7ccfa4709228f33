// The driving scene of DrivingScene loaded and past its first frame, with
// the steps a player takes: enter a board, tap play, pass a gate.
#pragma once

#include "driving/check_point_detector.h"
#include "driving/check_point_manager.h"
#include "driving/driving_scene.h"
#include "driving/game_manager.h"
#include "driving/level_detector.h"
#include "platform/gui.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "support/game_fixture.h"

namespace rl::test {

class DrivingTest : public GameTest {
 protected:
  void load(int unlocked = 3, const char* mode = "Traffic") {
    Prefs::setInt(GameSaveData::prefs_unlockedLevels, unlocked);
    StaticVariables::sv_gameModeSelected = mode;
    DrivingScene::add(world);
    ASSERT_EQ(world.loadSceneNow("Traffic").error(), "");
    frames(1);
    ASSERT_TRUE(GameManager::mstatic_gameManager);
  }
  GameManager& manager() { return *GameManager::mstatic_gameManager; }
  GameObject& car() { return *world.findWithTag("Player"); }
  // The vehicle's own collider (tag "Player") and its body's ("PlayerBody").
  Collider& carCollider() { return *car().getComponent<Collider>(); }
  Collider& bodyCollider() { return *car().transform().find("Body")->gameObject().getComponent<Collider>(); }

  LevelDetector& board(const std::string& name) { return *object(name)->getComponent<LevelDetector>(); }
  ScreenTexture& texture(const std::string& name) { return *object(name)->getComponent<ScreenTexture>(); }
  static std::string gate(int n) { return "CheckPoint" + std::to_string(n); }

  // Drives into the level-3 board and taps its play button.
  void startLevel() {
    board("CheckPointLvl3_Activator").onTriggerEnter(carCollider());
    tap({10, 10});
  }
  void passGate(int n) { object(gate(n))->getComponent<CheckPointDetector>()->onTriggerEnter(bodyCollider()); }
  std::vector<int> shownGates() {
    std::vector<int> out;
    for (int n = 1; n <= DrivingScene::kGates; ++n)
      if (object(gate(n))->activeSelf()) out.push_back(n);
    return out;
  }
  int stored() { return Prefs::getInt(GameSaveData::prefs_unlockedLevels); }
};

}  // namespace rl::test
