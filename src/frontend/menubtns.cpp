/*
 * Turns button presses into scene loads, recorded choices and calls on the registered managers.
 * The usual path is Play, a mode, a vehicle and then Drive, with the choices carried between
 * scenes in StaticVariables. Steps that are more than a plain load are handed to the shared
 * functions or to a manager. Where an advert is requested, the request comes before the step it
 * goes with.
 */
#include "frontend/menubtns.h"

#include "driving/game_manager.h"
#include "frontend/level_page_actions.h"
#include "frontend/menu_handler.h"
#include "frontend/menu_steps.h"
#include "platform/adverts.h"
#include "state/static_variables.h"

void menubtns::reflect(rl::ClassBuilder<menubtns>& c) {
  c.op("Play", &menubtns::Play)
      .op("More", &menubtns::More)
      .op("Traffic", &menubtns::Traffic)
      .op("Freemode", &menubtns::Freemode)
      .op("Checkmode", &menubtns::Checkmode)
      .op("Car1", &menubtns::Car1)
      .op("Car2", &menubtns::Car2)
      .op("Car3", &menubtns::Car3)
      .op("Car4", &menubtns::Car4)
      .op("Car5", &menubtns::Car5)
      .op("Car6", &menubtns::Car6)
      .op("Car7", &menubtns::Car7)
      .op("Car8", &menubtns::Car8)
      .op("Car9", &menubtns::Car9)
      .op("Car10", &menubtns::Car10)
      .op("Drive", &menubtns::Drive)
      .op("Home", &menubtns::Home)
      .op("Btn_RetryStunt", &menubtns::Btn_RetryStunt)
      .op("Btn_BackToGameStunt", &menubtns::Btn_BackToGameStunt)
      .op("Btn_RetryStuntStart", &menubtns::Btn_RetryStuntStart)
      .op("Btn_BackToGame", &menubtns::Btn_BackToGame)
      .op("Btn_RetryTimer", &menubtns::Btn_RetryTimer);
}

void menubtns::Play() {
  rl::Adverts::requestInterstitial("menu");
  rl::SceneManager::loadScene("ModeSelection");
}

void menubtns::More() {
  rl::Adverts::openStorePage();
  rl::Debug::log("More...");
}

// The load takes effect after this frame, so the mode is recorded before
// the vehicle selection starts.
void menubtns::chooseMode(const char* mode) {
  rl::SceneManager::loadScene("CarSelection");
  StaticVariables::sv_gameModeSelected = mode;
}

// Each string is stored as the mode and later used as the name of the scene to load, so it must
// match a scene name exactly. The method names differ from it: Freemode records "FreeRoam".
void menubtns::Traffic() { chooseMode("Traffic"); }
void menubtns::Freemode() { chooseMode("FreeRoam"); }
void menubtns::Checkmode() { chooseMode("CheckPoint"); }

// The numbers count from 1 and match the method names. A locked vehicle is recorded and shown like
// the others; only Drive turns it down.
void menubtns::Car1() { game::chooseVehicle(1); }
void menubtns::Car2() { game::chooseVehicle(2); }
void menubtns::Car3() { game::chooseVehicle(3); }
void menubtns::Car4() { game::chooseVehicle(4); }
void menubtns::Car5() { game::chooseVehicle(5); }
void menubtns::Car6() { game::chooseVehicle(6); }
void menubtns::Car7() { game::chooseVehicle(7); }
void menubtns::Car8() { game::chooseVehicle(8); }
void menubtns::Car9() { game::chooseVehicle(9); }
void menubtns::Car10() { game::chooseVehicle(10); }

void menubtns::Drive() {
  // Without a registered selection controller the press does nothing. The lock test and the
  // default choices are left to StartGame.
  if (!MenuHandler::mscript_menu) return;
  MenuHandler::mscript_menu->StartGame();
}

void menubtns::Home() {
  rl::Adverts::requestInterstitial("busselection");
  // The recorded mode and vehicle are not cleared here; they stay until another choice overwrites
  // them.
  rl::SceneManager::loadScene("Menu");
}

void menubtns::Btn_RetryStunt() {
  rl::Adverts::requestInterstitial("levelfail");
  // False retries the current stunt only, while Btn_RetryStuntStart passes true to restart the
  // whole level.
  game::retryStunt(false);
}

void menubtns::Btn_BackToGameStunt() {
  rl::Adverts::requestInterstitial("levelfail");
  game::backToGameStunt();
}

void menubtns::Btn_RetryStuntStart() {
  rl::Adverts::requestInterstitial("levelcomplete");
  game::retryStunt(true);
}

void menubtns::Btn_BackToGame() {
  if (!GameManager::mstatic_gameManager) return;
  // Unlike the stunt version, this requests no advert and leaves the time scale untouched before
  // calling the manager.
  GameManager::mstatic_gameManager->BackToGame();
}

void menubtns::Btn_RetryTimer() { game::retryTimer(); }
