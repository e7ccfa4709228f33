// A level board of the open world: its trigger offers the level, its play button starts
// a checkpoint level in place or loads a stunt scene, once the level is unlocked.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/physics.h"

class LevelDetector : public rl::Component {
 public:
  rl::Ref<rl::ScreenTexture> mgui_playGame;
  rl::Ref<rl::ScreenTexture> mgui_stuntBoard;
  rl::Ref<rl::ScreenTexture> mgui_levelBoard;
  rl::Ref<rl::Transform> mt_levelCarPosi;
  rl::Ref<rl::GameObject> mg_gameCar;
  rl::Ref<rl::GameObject> mg_level;
  bool mb_entered = false;
  bool mb_isStunt = false;
  std::optional<std::string> ms_level;
  float pageWidth = 1280;
  float pageHeight = 800;

  void LevelStart();
  void StuntStart();
  void ShowLevelSelectUI();
  void RemoveLevelSelectUI();
  void GuiTextureSizer(rl::ScreenTexture* GUITextureName);

  void onEnable() override;
  void start() override;
  void update() override;
  void onTriggerEnter(rl::Collider& other) override;
  void onTriggerExit(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<LevelDetector>& c);

 private:
  void PlayTapped();
  void ShowDrivingControls(bool shown);
};
