/*
 * Fits the loading picture to the screen, asks each frame whether the scene in sv_LoadScene is
 * ready, and loads it half a second after it is.
 */
#include "loading/loading_scene.h"

#include "loading/scene_ready.h"
#include "state/static_variables.h"

using namespace rl;

void LoadingScene::start() {
  // A paused level may have left the time scale at 0; the wait needs it at 1.
  Time::setTimeScale(1);
  GuiTextureSizer(_loadingScreen.get());
}

void LoadingScene::update() {
  if (mb_loadStarted) return;
  if (!game::sceneReady(StaticVariables::sv_LoadScene, *this, mb_reported)) return;
  // Set before the routine starts, so the frames during its wait do not start another.
  mb_loadStarted = true;
  startRoutine(LoadGame(0.5f), "LoadGame");
}

void LoadingScene::GuiTextureSizer(ScreenTexture* GUITextureName) {
  if (!GUITextureName || !GUITextureName->texture()) return;
  GUITextureName->setPixelInset({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Routine LoadingScene::LoadGame(float _time) {
  co_await WaitForSeconds(_time);
  // The name is read again after the wait, so a change made meanwhile counts, and no name loads
  // nothing.
  if (StaticVariables::sv_LoadScene) SceneManager::loadScene(*StaticVariables::sv_LoadScene);
}

void LoadingScene::reflect(ClassBuilder<LoadingScene>& c) {
  c.field("min", &LoadingScene::min)
      .field("max", &LoadingScene::max)
      .field("_loadingScreen", &LoadingScene::_loadingScreen)
      .field("GUIPageWidth", &LoadingScene::GUIPageWidth)
      .field("GUIPageHeight", &LoadingScene::GUIPageHeight);
}
