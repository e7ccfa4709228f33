// The loading screen with a percentage count and cycling dots: loads the scene named in
// StaticVariables.sv_LoadScene once the count has reached 100 and the scene is there.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/gui.h"

class LoadGame : public rl::Component {
 public:
  rl::Ref<rl::ScreenTexture> LoadingScreen;
  std::optional<std::string> levelName = std::string();
  int PercentageVale = 0;
  rl::Ref<rl::ScreenText> Text_Per;
  float mf_load = 0;
  rl::Ref<rl::ScreenTexture> progressBar;
  float loadProgress = 0;

  // The dot cycle: each waits _delay seconds, shows its step and starts the next.
  rl::Routine Loading1(float _delay);
  rl::Routine Loading2(float _delay);
  rl::Routine Loading3(float _delay);
  void PercentageInc();
  void LoadLevel();
  void loadLevel(std::string levelName);
  rl::Routine DisplayLoadingScreen(std::string levelToLoad);

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<LoadGame>& c);

 private:
  void ShowDots(const char* dots);
  bool mb_loadCalled = false;
  bool mb_reported = false;  // a bad scene name was logged
};
