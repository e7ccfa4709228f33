// The manager of a stunt scene: records the start and the last save point,
// shows the win or fail page, stores the level a win unlocks, and carries
// out retry from the save point, retry from the start and the return to the
// open world. Triggers and page buttons reach it through mscript_levelManager.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

class LevelManager : public rl::Component {
 public:
  static inline rl::Ref<LevelManager> mscript_levelManager;
  rl::Ref<rl::GameObject> mg_playerCar;         // found at creation by tag "Player"
  rl::Ref<rl::GameObject> mg_playArea;          // found at creation by tag "PlayAreaUI"
  bool mb_failed = false;                       // fail page shown since the last start or retry
  bool mb_win = false;                          // win page shown since the last start or retry
  rl::Ref<rl::GameObject> mscript_levelWinUI;   // the win page
  rl::Ref<rl::GameObject> mscript_levelFailUI;  // the fail page
  rl::Ref<rl::GameObject> Newcontrols;          // the on-screen driving controls
  rl::Vec3 mv_retryPosi{0, 0, 0};               // last save point (the start until one is reached)
  rl::Vec3 mv_startPosi{0, 0, 0};
  rl::Quat mq_retryRot{1, 0, 0, 0};
  rl::Quat mq_startRot{1, 0, 0, 0};
  std::optional<std::string> ms_currentLvl;     // the level this scene stands for
  int mi_nextLvl = 0;                           // the level a win unlocks; 0 for none

  void LevelWinPage(bool called);
  void LevelFail(bool called);
  void SaveLevelPoint(rl::Transform& savePoint);
  void RetryStunt();
  void RetryWholeLevel();
  void BackToGame();
  void ResumeGame();
  void PauseGame();
  void SetStartPosition();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  static void reflect(rl::ClassBuilder<LevelManager>& c);

 private:
  void clearOutcome();
  void putVehicle(rl::Vec3 position, rl::Quat rotation);
};
