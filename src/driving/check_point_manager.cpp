#include "driving/check_point_manager.h"

#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "state/static_variables.h"

using namespace rl;

namespace {
constexpr int kCollectorCount = 36;
constexpr int kHighestGate = 18;
constexpr size_t kGatesHiddenWithFirst = 5;
}  // namespace

void CheckPointManager::onEnable() {
  registerInstance(mscript_chckpnt, this);
  // A chain that appears starts with no outcome: one left from a level of an
  // earlier scene would keep the free ring from ever showing its next gate.
  StaticVariables::sv_levelFailed = false;
  StaticVariables::sv_levelComplete = false;
  CheckPointControl(1);
}

void CheckPointManager::onDisable() {
  unregisterInstance(mscript_chckpnt);
}

// The activation made when first enabled does not count.
void CheckPointManager::start() { mi_chkpointCount = 0; }

void CheckPointManager::CheckPointControl(int checkpointNumber) {
  if (StaticVariables::sv_levelFailed || StaticVariables::sv_levelComplete) return;
  mi_chkpointCount += 1;
  if (mi_chkpointCount >= kCollectorCount && Prefs::getInt(GameSaveData::prefs_chckPoint) != kCollectorCount) {
    Prefs::setInt(GameSaveData::prefs_chckPoint, kCollectorCount);
    Debug::log("CheckPoint collector");
  }
  if (checkpointNumber == 1) {
    ShowGate(1);
    // Only the four gates after the first go; a gate further on that was
    // shown stays shown and can still be passed.
    for (size_t n = 2; n <= kGatesHiddenWithFirst && n <= mg_checkPoint.size(); ++n)
      if (mg_checkPoint[n - 1]) mg_checkPoint[n - 1]->setActive(false);
  } else if (checkpointNumber >= 2 && checkpointNumber <= kHighestGate) {
    ShowGate(checkpointNumber);
  }
}

void CheckPointManager::ShowGate(int number) {
  const size_t index = static_cast<size_t>(number - 1);
  if (index >= mg_checkPoint.size() || !mg_checkPoint[index]) {
    Debug::logError(*this, "no gate " + std::to_string(number) +
                    " in mg_checkPoint (the list holds " + std::to_string(mg_checkPoint.size()) + ")");
    return;
  }
  mg_checkPoint[index]->setActive(true);
}

void CheckPointManager::reflect(ClassBuilder<CheckPointManager>& c) {
  c.field("mg_checkPoint", &CheckPointManager::mg_checkPoint)
      .field("mi_chkpointCount", &CheckPointManager::mi_chkpointCount)
      .op("CheckPointControl", &CheckPointManager::CheckPointControl);
}
