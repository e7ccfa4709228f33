// The loading scene's full-screen picture: half a second after the scene named in
// StaticVariables.sv_LoadScene is available, it loads that scene.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class LoadingScene : public rl::Component {
 public:
  float min = 0;
  float max = 0;
  rl::Ref<rl::ScreenTexture> _loadingScreen;
  float GUIPageWidth = 1280;
  float GUIPageHeight = 800;

  // Makes the screen texture cover the screen, when it has a picture.
  void GuiTextureSizer(rl::ScreenTexture* GUITextureName);
  // Waits _time seconds of game time, then loads the wanted scene.
  rl::Routine LoadGame(float _time);

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<LoadingScene>& c);

 private:
  bool mb_loadStarted = false;
  bool mb_reported = false;  // a bad scene name was logged
};
