/*
 * Writes the player's choices to StaticVariables, where they outlast the menu scene, and reads
 * them back when a drive starts. A vehicle can be chosen while locked; the lock is tested
 * separately, by name.
 */
#include "frontend/menu_steps.h"

#include "frontend/car_display.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "progression/unlock_text.h"
#include "state/game_save_data.h"
#include "state/static_variables.h"
#include "state/vehicles.h"

namespace game {

void chooseVehicle(int carNumber) {
  if (carNumber < 1 || carNumber > vehicles::kCount) return;
  StaticVariables::sv_carSelected = std::string(vehicles::nameOf(carNumber));
  // The index counts from 0, so car number 10 is stored as 9. Both values are recorded before the
  // turntable test, so the choice stands without a turntable.
  StaticVariables::sv_carSelectedNumber = carNumber - 1;
  if (!CarDisplay::mscript_carShow) return;
  CarDisplay::mscript_carShow->CarShow(carNumber);
  if (!UnlockText::mscript_lockText) return;
  UnlockText::mscript_lockText->TextChange(carNumber);
}

bool vehicleMayStart(std::string_view vehicleName) {
  for (int carNumber = 1; carNumber <= vehicles::kCount; ++carNumber) {
    if (vehicles::nameOf(carNumber) != vehicleName) continue;
    // Vehicle 1 passes without its key being read, so it needs no saved entry.
    return carNumber == 1 || rl::Prefs::getInt(GameSaveData::vehicleKey(carNumber)) == 1;
  }
  return false;
}

const std::string& recordedModeOrDefault() {
  if (!StaticVariables::sv_gameModeSelected) StaticVariables::sv_gameModeSelected = "Traffic";
  // The reference points into the shared state: a later mode choice changes what the caller sees.
  return *StaticVariables::sv_gameModeSelected;
}

void loadThroughLoadingScene(const std::string& scene) {
  // Set before the load is asked for, so the name is in place when the loading scene starts.
  StaticVariables::sv_LoadScene = scene;
  rl::SceneManager::loadScene("LoadingScene");
}

}  // namespace game
