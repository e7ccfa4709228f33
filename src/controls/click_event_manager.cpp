/*
 * Runs the action that belongs to a clicked button's name, using one table built on first use and
 * kept until the program ends. Because the table outlives scenes, its entries look up their
 * manager at the moment of the click instead of holding one. An entry whose manager is absent
 * stops at that point, and whatever it did before then stays done.
 */
#include "controls/click_event_manager.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "driving/forced_reset.h"
#include "driving/game_manager.h"
#include "driving/level_manager.h"
#include "frontend/car_display.h"
#include "frontend/credits.h"
#include "frontend/level_page_actions.h"
#include "frontend/menu_handler.h"
#include "frontend/show_car_intro.h"
#include "frontend/menu_steps.h"
#include "platform/adverts.h"
#include "progression/achievement_handler.h"
#include "state/static_variables.h"
#include "state/vehicles.h"

namespace {

using Entry = std::function<void()>;

// A mode button: vehicle 1 comes up on the turntable, then the mode is
// recorded and the camera flies to the vehicle selection.
void chooseMode(const char* mode) {
  // Without a turntable nothing is recorded; without the showcase camera, further down, the mode
  // is already recorded and only the flight is skipped.
  CarDisplay* turntable = CarDisplay::mscript_carShow.get();
  if (!turntable) return;
  turntable->CarShow(1);
  turntable->ShowCars();
  StaticVariables::sv_gameModeSelected = mode;
  if (!ShowCarIntro::mscript_camControl) return;
  ShowCarIntro::mscript_camControl->CarSelection();
}

void introCam() {
  if (!ShowCarIntro::mscript_camControl) return;
  ShowCarIntro::mscript_camControl->IntroCam();
}

// Calls an operation of a registered instance; an absent one ends the entry.
template <class T>
Entry through(const rl::Ref<T>& instance, void (T::*op)()) {
  // Captures the registration variable itself, not the instance in it, so one that registers after
  // the table was built is still found. Pass only variables that live as long as the table, such
  // as the static ones used here.
  return [&instance, op] {
    if (T* t = instance.get()) (t->*op)();
  };
}

// For names that must count as buttons in HandlesClick although their click does nothing here.
void nothing() {}

// The keys are views and own no characters, so each must point at text that lasts as long as the
// table: a literal or a static string.
std::unordered_map<std::string_view, Entry> buildTable() {
  std::unordered_map<std::string_view, Entry> t = {
      {"Btn_Traffic", [] { chooseMode("Traffic"); }},
      {"Btn_FreeMode", [] { chooseMode("FreeRoam"); }},
      {"Btn_CheckPoint", [] { chooseMode("CheckPoint"); }},
      {"Btn_Drive",
       [] {
         // Requested before the menu is looked up, so the request goes out even when there is no
         // menu to start the game.
         rl::Adverts::requestInterstitial("busselection");
         if (!MenuHandler::mscript_menu) return;
         MenuHandler::mscript_menu->StartGame();
       }},
      {"Btn_HomeMenu", introCam},
      {"Btn_BackGM", introCam},
      {"Btn_BackCS",
       [] {
         rl::Debug::log("Home");
         rl::SceneManager::loadScene("Menu");
       }},
      {"Btn_About",
       [] {
         if (StaticVariables::sv_aboutPressed || !Credits::mscript_abt) return;
         Credits::mscript_abt->ShowCredits();
       }},
      {"Btn_Pause",
       [] {
         if (!AchievementHandler::mscript_achievements) return;
         AchievementHandler::mscript_achievements->addToPrefs();
         if (!GameManager::mstatic_gameManager) return;
         GameManager::mstatic_gameManager->PauseGame();
       }},
      {"Btn_Resume", through(GameManager::mstatic_gameManager, &GameManager::ResumeGame)},
      {"Btn_BackToGame", through(GameManager::mstatic_gameManager, &GameManager::BackToGame)},
      {"Btn_RetryTimer", game::retryTimer},
      {"Btn_Resetter", through(ForcedReset::mscript_reset, &ForcedReset::ResetVehicle)},
      {"Btn_Retry",
       [] {
         // Set before the load, so the next scene is entered at normal speed whatever the scale
         // was.
         rl::Time::setTimeScale(1);
         game::loadThroughLoadingScene(game::recordedModeOrDefault());
       }},
      {"Btn_HomeLevel",
       [] {
         rl::Time::setTimeScale(1);
         game::loadThroughLoadingScene("MainMenu");
       }},
      {"Btn_ResumeStunt", through(LevelManager::mscript_levelManager, &LevelManager::ResumeGame)},
      {"Btn_BackToGameStunt", game::backToGameStunt},
      {"Btn_RetryStunt", [] { game::retryStunt(false); }},
      {"Btn_RetryStuntStart", [] { game::retryStunt(true); }},
      {"Btn_Levels", [] { rl::Debug::log("levels..."); }},
      {"Btn_MoreGames", [] { rl::Debug::log("Moregames..."); }},
      {"Btn_slideDown", nothing},
      {"Btn_slideUp", nothing},
      {"Btn_Start", nothing},
      {"Btn_Settings", nothing},
  };
  // "Btn_Car01" to "Btn_Car10": the button's number is the car number.
  static const std::array<std::string, vehicles::kCount> kCarButtons = [] {
    std::array<std::string, vehicles::kCount> names;
    // The prefix carries the leading zero below ten: 7 gives "Btn_Car07" and 10 gives "Btn_Car10".
    // Number n sits in slot n - 1.
    for (int n = 1; n <= vehicles::kCount; ++n) names[n - 1] = std::string(n < 10 ? "Btn_Car0" : "Btn_Car") + std::to_string(n);
    return names;
  }();
  // The number is captured by value, since the loop variable is gone by the time a click runs the
  // entry. A name already in the table would keep its first entry, as emplace does not replace.
  for (int n = 1; n <= vehicles::kCount; ++n) t.emplace(kCarButtons[n - 1], [n] { game::chooseVehicle(n); });
  return t;
}

const std::unordered_map<std::string_view, Entry>& table() {
  static const std::unordered_map<std::string_view, Entry> kTable = buildTable();
  return kTable;
}

}  // namespace

void ClickEventManager::CheckGUIClick(const std::optional<std::string>& clickedGUI) {
  if (!clickedGUI) return;
  rl::Debug::log(*clickedGUI);
  if (auto it = table().find(*clickedGUI); it != table().end()) it->second();
}

// Tells only that an entry exists, not that its manager is present or that the click will have an
// effect.
bool ClickEventManager::HandlesClick(const std::string& name) { return table().count(name) > 0; }

// Never reaches the table: a call with a second argument picks this overload and runs no entry.
void ClickEventManager::CheckGUIClick(const std::optional<std::string>& clickedGUI, rl::GameObject*) {
  if (!clickedGUI) return;
  rl::Debug::log(*clickedGUI);
  if (*clickedGUI == "Setting") rl::Debug::log("setting clicked");
}
