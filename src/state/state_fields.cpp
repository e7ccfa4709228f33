/*
 * Builds, on the first call, one table that pairs the name of each state field with a typed
 * pointer to it. Other code can then set, dump or reset the state without naming the fields
 * itself.
 */
#include "state/state_fields.h"

#include "state/static_variables.h"

const std::vector<StateField>& stateFields() {
  using S = StaticVariables;
  // Never destroyed: the state record is reset from it by owners that outlive function
  // statics at exit (the fuzz harness's shared world).
  static const std::vector<StateField>& fields = *new std::vector<StateField>{
      {"forMobile", &S::forMobile},
      {"sv_tiltControl", &S::sv_tiltControl},
      {"sv_steeringControl", &S::sv_steeringControl},
      {"sv_btnController", &S::sv_btnController},
      {"sv_levelComplete", &S::sv_levelComplete},
      {"sv_levelFailed", &S::sv_levelFailed},
      {"sv_gameModeSelected", &S::sv_gameModeSelected},
      {"sv_carSelected", &S::sv_carSelected},
      {"sv_levelName", &S::sv_levelName},
      {"sv_levelTypeStunt", &S::sv_levelTypeStunt},
      {"sv_LoadScene", &S::sv_LoadScene},
      {"sv_cameraInPosi", &S::sv_cameraInPosi},
      {"sv_carSelectedNumber", &S::sv_carSelectedNumber},
      {"sv_tutorialSeen", &S::sv_tutorialSeen},
      {"sv_aboutPressed", &S::sv_aboutPressed},
      {"sv_drivingTestPassed", &S::sv_drivingTestPassed},
      {"sv_noviceDriver", &S::sv_noviceDriver},
      {"sv_mediocreDriver", &S::sv_mediocreDriver},
      {"sv_proDriver", &S::sv_proDriver},
      {"sv_noviceTH", &S::sv_noviceTH},
      {"sv_mediocreTH", &S::sv_mediocreTH},
      {"sv_allCarsUnlocked", &S::sv_allCarsUnlocked},
      {"sv_allLevelsComplete", &S::sv_allLevelsComplete},
  };
  return fields;
}
