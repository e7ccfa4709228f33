// The open-world driving scene's manager: vehicle, guide arrow, level countdown, win and
// fail pages, unlocks, retry, return, pause, tutorial, diamonds. Reached through mstatic_gameManager.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/render.h"

class LevelLockManager;

class GameManager : public rl::Component {
 public:
  static inline rl::Ref<GameManager> mstatic_gameManager;

  rl::Ref<rl::GameObject> mg_playerCar;
  rl::Ref<rl::GameObject> mg_playArea;
  rl::Ref<rl::GameObject> mg_arrow;
  rl::Ref<rl::GameObject> mg_levelSelected;
  rl::Ref<rl::GameObject> mg_levelDetector;
  rl::Ref<rl::GameObject> mg_carChosen;
  float mf_CheckPoints = 0;
  float mf_collectedChck = 0;
  float mf_timerLevel = 0;
  float mf_retryTime = 0;
  bool mb_timerSet = false;
  bool mb_showDirection = false;
  rl::Ref<rl::ScreenText> mtext_timer;
  rl::Ref<rl::Transform> mt_latestPosi;
  rl::Ref<rl::Transform> mt_driveDirection;
  float mf_daimondScore = 0;
  float mf_daimondCount = 0;
  rl::Ref<rl::ScreenText> mtext_dCount;
  rl::Ref<rl::GameObject> mg_timerUIDisplay;
  rl::Ref<rl::GameObject> mg_levelNotUI;
  rl::Ref<rl::GameObject> mscript_levelWinUI;
  rl::Ref<rl::GameObject> mscript_levelFailUI;
  rl::Ref<rl::GameObject> mg_levelParent;
  rl::Ref<rl::Renderer> mrend_arrow;
  rl::Ref<rl::Transform> mt_iniPosi;
  int mi_nextLvl = 0;
  rl::Vec3 mv_retryPosi{0, 0, 0};
  std::vector<rl::Ref<rl::GameObject>> mg_carArray;
  rl::Ref<rl::ScreenTexture> mgui_tuts;
  rl::Ref<LevelLockManager> _locks;
  std::vector<rl::Ref<rl::Transform>> mt_lvlPosi;
  int levelnumber = 0;
  int mi_tutsteps = 0;
  bool gb_handBrake = false;
  rl::Ref<rl::GameObject> mg_fingerObject;
  rl::Ref<rl::GameObject> newcontrols;

  void SetStartPosition(rl::Transform* _startPosi);
  void SetTimerInLevel(float f_setTime, rl::Transform* _startPosi);
  void LevelInfo(rl::GameObject* levelDetector, rl::GameObject* level);
  void PointDirection(rl::Transform* goDirection);
  void CheckPointsCount();
  void LevelWinPage();
  void levelFail();
  void RetryTimer();
  void BackToGame();
  void PauseGame();
  void ResumeGame();
  void RetryFromCheckPoint();
  void ShowTutorial();
  void RemoveTutorial();
  void DaimondScore();

  // Whether the guide arrow is up and turns toward a level board (not a gate).
  bool PointsAtBoard() const;
  // What the guide arrow turns toward this frame (the gate of the running level, else the
  // next board in "Traffic"), or nullptr.
  rl::Transform* GuideTarget() const;

  // The countdown text for t seconds left: whole minutes and seconds.
  static std::string TimerText(float t);

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<GameManager>& c);

 private:
  void RunCountdown();
  // The transform the guide arrow turns toward this frame, or nullptr.
  rl::Transform* ArrowTarget();
  // The board of the highest unlocked level, or nullptr when there is none to aim at.
  rl::Transform* NextBoard() const;
  void TurnArrow(const rl::Transform& target);
  void TapTutorial();
  void UnlockNextLevel();
};
