#include "state/static_variables.h"

void StaticVariables::restoreStartValues() {
  forMobile = false;
  sv_tiltControl = false;
  sv_steeringControl = false;
  sv_btnController = false;
  sv_levelComplete = false;
  sv_levelFailed = false;
  sv_gameModeSelected.reset();
  sv_carSelected.reset();
  sv_levelName.reset();
  sv_levelTypeStunt = false;
  sv_LoadScene.reset();
  sv_cameraInPosi = false;
  sv_carSelectedNumber = 0;
  sv_tutorialSeen = false;
  sv_aboutPressed = false;
  sv_drivingTestPassed = false;
  sv_noviceDriver = false;
  sv_mediocreDriver = false;
  sv_proDriver = false;
  sv_noviceTH = false;
  sv_mediocreTH = false;
  sv_allCarsUnlocked = false;
  sv_allLevelsComplete = false;
}
