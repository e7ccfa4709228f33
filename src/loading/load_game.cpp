/*
 * Runs a percentage count and a cycle of dots side by side, and update hands over to the named
 * scene once the count is full and sceneReady agrees. The count is paced by time, not by the load
 * itself. loadLevel is a separate way in, which loads a scene asynchronously and shows its real
 * progress.
 */
#include "loading/load_game.h"

#include "loading/scene_ready.h"
#include "state/static_variables.h"

using namespace rl;

namespace {
constexpr int kFull = 100;
constexpr float kTick = 0.01f;
}  // namespace

void LoadGame::start() {
  // As the other loading screen: a paused level may have sent us here, and a
  // count frozen at time scale 0 would never hand over.
  Time::setTimeScale(1);
  levelName = StaticVariables::sv_LoadScene;
  if (LoadingScreen) {
    LoadingScreen->setPixelInset({0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    LoadingScreen->transform().setLocalPosition(Vec3(0, 0, 0));
  }
  startRoutine(Loading1(mf_load), "Loading1");
  // A scene already there holds the count at 0 for a second.
  const bool ready = levelName && SceneManager::streamProgress(*levelName) >= 1.0f;
  invokeRepeating("PercentageInc", ready ? 1.0f : kTick, kTick);
}

void LoadGame::update() {
  // The count must land on exactly 100; it does by rising in ones, but a starting value above 100
  // would never match.
  if (mb_loadCalled || PercentageVale != kFull) return;
  if (!game::sceneReady(levelName, *this, mb_reported)) return;
  mb_loadCalled = true;
  LoadLevel();
}

void LoadGame::ShowDots(const char* dots) {
  if (Text_Per) Text_Per->setText(std::string("Loading") + dots + std::to_string(PercentageVale) + "%");
}

Routine LoadGame::Loading1(float _delay) {
  co_await WaitForSeconds(_delay);
  ShowDots(".");
  startRoutine(Loading2(mf_load), "Loading2");
}

// The delay is passed afresh from mf_load at each step, so a change to the field takes effect from
// the next one.
Routine LoadGame::Loading2(float _delay) {
  co_await WaitForSeconds(_delay);
  ShowDots("..");
  startRoutine(Loading3(mf_load), "Loading3");
}

Routine LoadGame::Loading3(float _delay) {
  co_await WaitForSeconds(_delay);
  ShowDots("...");
  startRoutine(Loading1(mf_load), "Loading1");
}

void LoadGame::PercentageInc() {
  // The repeating call is not cancelled, so this holds the count at 100.
  if (PercentageVale >= kFull) return;
  PercentageVale += 1;
  ShowDots("...");
}

void LoadGame::LoadLevel() {
  if (levelName) SceneManager::loadScene(*levelName);
}

// The parameter hides the field of the same name, which stays unchanged.
void LoadGame::loadLevel(std::string levelName) {
  startRoutine(DisplayLoadingScreen(std::move(levelName)), "DisplayLoadingScreen");
}

// Takes the name by value, so the routine owns it across its waits.
Routine LoadGame::DisplayLoadingScreen(std::string levelToLoad) {
  std::shared_ptr<AsyncLoad> load = SceneManager::loadSceneAsync(levelToLoad);
  // A failed load ends the loop too, and loadProgress then keeps the last value read.
  while (load && !load->isDone() && !load->failed()) {
    loadProgress = load->progress();
    Debug::log("PercentageVale : " + fmt::text(loadProgress));
    if (Text_Per) Text_Per->setText("Loading" + fmt::text(loadProgress));
    co_await NextFrame();
  }
}

void LoadGame::reflect(ClassBuilder<LoadGame>& c) {
  c.field("LoadingScreen", &LoadGame::LoadingScreen)
      .field("levelName", &LoadGame::levelName)
      .field("PercentageVale", &LoadGame::PercentageVale)
      .field("Text_Per", &LoadGame::Text_Per)
      .field("mf_load", &LoadGame::mf_load)
      .field("progressBar", &LoadGame::progressBar)
      .field("loadProgress", &LoadGame::loadProgress)
      .op("PercentageInc", &LoadGame::PercentageInc)
      .op("LoadLevel", &LoadGame::LoadLevel)
      .op("loadLevel", &LoadGame::loadLevel);
}
