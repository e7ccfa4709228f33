/*
 * Takes one board from its trigger to the start of its level. Entering the trigger sets mb_entered
 * and swaps the driving controls for the level panel; update then waits for a tap on the play
 * button, and PlayTapped picks the checkpoint or stunt path by the object's tag. LevelStart hands
 * the level to the GameManager and places the car, while a stunt goes through the loading scene.
 * Every board looks up the same three tagged textures, so mb_entered decides whether this one
 * answers a tap.
 */
#include "driving/level_detector.h"

#include "driving/game_manager.h"
#include "driving/level_boards.h"
#include "driving/scene_ops.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "state/static_variables.h"

using namespace rl;

namespace {

ScreenTexture* textureTagged(std::string_view tag) {
  GameObject* g = GameObject::findWithTag(tag);
  return g ? g->getComponent<ScreenTexture>() : nullptr;
}

// Read afresh on each call, so progress stored while the scene runs counts at the next tap.
int storedUnlocked() { return Prefs::getInt(GameSaveData::prefs_unlockedLevels); }

}  // namespace

void LevelDetector::onEnable() {
  mgui_playGame = textureTagged("PlayGame");
  mgui_stuntBoard = textureTagged("stuntBoard");
  mgui_levelBoard = textureTagged("levelBoard");
  // A texture that was not found arrives here as null, which the sizer skips.
  GuiTextureSizer(mgui_playGame.get());
  GuiTextureSizer(mgui_stuntBoard.get());
  GuiTextureSizer(mgui_levelBoard.get());
  RemoveLevelSelectUI();
  if (compareTag("Stunt")) {
    mb_isStunt = true;
    // The table's scene name replaces a preset ms_level only when the board has a stunt row;
    // otherwise the preset stays.
    if (const LevelBoards::Row* row = LevelBoards::Find(name()); row && !row->stuntScene.empty())
      ms_level = std::string(row->stuntScene);
  } else {
    mb_isStunt = false;
  }
}

void LevelDetector::start() {
  mb_entered = false;
  // The tag lookup replaces whatever car was set on the field.
  mg_gameCar = GameObject::findWithTag("Player");
}

void LevelDetector::update() {
  for (const Touch& touch : Input::touches()) {
    if (!mgui_playGame || !mgui_playGame->hitTest(touch.position)) continue;
    // Only the first frame of a touch counts, so a finger held on the button does not start the
    // level again, nor does one that was already down when the panel opened.
    if (!mgui_playGame->isActiveAndEnabled() || !mb_entered || touch.phase != TouchPhase::Began) continue;
    PlayTapped();
  }
}

void LevelDetector::PlayTapped() {
  Debug::log("Tag level: " + tag());
  // The level name comes from the board's tag for a checkpoint level and from the stunt scene's
  // name otherwise.
  if (!compareTag("Stunt")) {
    StaticVariables::sv_levelName = tag();
    StaticVariables::sv_levelTypeStunt = false;
    LevelStart();
    return;
  }
  StaticVariables::sv_levelName = ms_level;
  StaticVariables::sv_levelTypeStunt = true;
  if (name() == "StuntLvl1_Activator") {
    StaticVariables::sv_LoadScene = ms_level;
    SceneManager::loadScene("LoadingScene");
  } else {
    StuntStart();
  }
  Debug::log("The Level your entering is: " + ms_level.value_or(""));
}

void LevelDetector::LevelStart() {
  // Besides a level still locked, this turns away a name with no row and a board that opens a
  // stunt scene.
  if (!LevelBoards::Unlocked(name(), false, storedUnlocked())) return;
  // Cleared by hand, because the board is hidden during its level and no trigger exit would do it.
  mb_entered = false;
  if (!GameManager::mstatic_gameManager) return;
  GameManager& manager = *GameManager::mstatic_gameManager;
  // The retry point is the spot where the car is placed below. A board without a start position
  // leaves both the retry point and the car as they are.
  if (mt_levelCarPosi) manager.mv_retryPosi = mt_levelCarPosi->position();
  manager.LevelInfo(&gameObject(), mg_level.get());
  // A level starts with no outcome: one left over from an earlier scene would
  // keep its gates hidden and its countdown from ever failing it.
  StaticVariables::sv_levelComplete = false;
  StaticVariables::sv_levelFailed = false;
  game::setShown(mg_level, true);
  // The board is hidden while its level runs, so its panel goes with the
  // button and the controls come back; no trigger exit will bring them.
  RemoveLevelSelectUI();
  if (mt_levelCarPosi) game::placeAtRest(mg_gameCar.get(), mt_levelCarPosi->position());
  ShowDrivingControls(true);
}

void LevelDetector::StuntStart() {
  // The kind is passed as true here, so a checkpoint board's name is refused whatever the stored
  // progress.
  if (!LevelBoards::Unlocked(name(), true, storedUnlocked())) return;
  StaticVariables::sv_LoadScene = ms_level;
  SceneManager::loadScene("LoadingScene");
}

void LevelDetector::ShowLevelSelectUI() {
  game::setOn(mgui_playGame, true);
  // mb_isStunt was settled in onEnable, so one of the two panels goes on and the other off.
  game::setOn(mgui_stuntBoard, mb_isStunt);
  game::setOn(mgui_levelBoard, !mb_isStunt);
}

void LevelDetector::RemoveLevelSelectUI() {
  game::setOn(mgui_playGame, false);
  game::setOn(mgui_stuntBoard, false);
  game::setOn(mgui_levelBoard, false);
}

void LevelDetector::GuiTextureSizer(ScreenTexture* GUITextureName) {
  if (!GUITextureName) return;
  // Both sizes are divisors below, so a page of zero or negative size is logged and the texture
  // keeps its inset.
  if (pageWidth <= 0 || pageHeight <= 0) {
    Debug::logError(*this, "page size must be above 0");
    return;
  }
  const Texture& t = GUITextureName->texture();
  // Against the live screen, each axis on its own.
  GUITextureName->setPixelInset({0, 0, static_cast<float>(t.width()) / pageWidth * static_cast<float>(Screen::width()),
                                 static_cast<float>(t.height()) / pageHeight * static_cast<float>(Screen::height())});
}

void LevelDetector::onTriggerEnter(Collider& other) {
  // Other bodies crossing the trigger must not open the panel or take the controls away.
  if (!other.compareTag("Player")) return;
  mb_entered = true;
  ShowLevelSelectUI();
  ShowDrivingControls(false);
}

// Undoes the enter step for step; with mb_entered false, a tap on the shared button no longer
// reaches this board.
void LevelDetector::onTriggerExit(Collider& other) {
  if (!other.compareTag("Player")) return;
  mb_entered = false;
  RemoveLevelSelectUI();
  ShowDrivingControls(true);
}

void LevelDetector::ShowDrivingControls(bool shown) {
  // The controls are held by the manager, so without one there is nothing to switch.
  if (!GameManager::mstatic_gameManager) return;
  game::setShown(GameManager::mstatic_gameManager->newcontrols, shown);
}

void LevelDetector::reflect(ClassBuilder<LevelDetector>& c) {
  c.field("mgui_playGame", &LevelDetector::mgui_playGame)
      .field("mgui_stuntBoard", &LevelDetector::mgui_stuntBoard)
      .field("mgui_levelBoard", &LevelDetector::mgui_levelBoard)
      .field("mt_levelCarPosi", &LevelDetector::mt_levelCarPosi)
      .field("mg_gameCar", &LevelDetector::mg_gameCar)
      .field("mg_level", &LevelDetector::mg_level)
      .field("mb_entered", &LevelDetector::mb_entered)
      .field("mb_isStunt", &LevelDetector::mb_isStunt)
      .field("ms_level", &LevelDetector::ms_level)
      .field("pageWidth", &LevelDetector::pageWidth)
      .field("pageHeight", &LevelDetector::pageHeight)
      .op("LevelStart", &LevelDetector::LevelStart)
      .op("StuntStart", &LevelDetector::StuntStart)
      .op("ShowLevelSelectUI", &LevelDetector::ShowLevelSelectUI)
      .op("RemoveLevelSelectUI", &LevelDetector::RemoveLevelSelectUI);
}
