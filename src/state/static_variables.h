// The in-memory state of the running game, shared by every scene: the menu's
// choices, the level a board started, the level's outcome flags, the scene
// the loading screen loads next and the achievement flags. Lives as long as
// the process; never stored. Every field starts false, 0 or "not set" (a
// string with no value at all); state_fields.cpp lists them by name.
#pragma once

#include <optional>
#include <string>

struct StaticVariables {
  StaticVariables() = delete;

  static inline bool forMobile = false;
  static inline bool sv_tiltControl = false;
  static inline bool sv_steeringControl = false;
  static inline bool sv_btnController = false;
  static inline bool sv_levelComplete = false;
  static inline bool sv_levelFailed = false;
  static inline std::optional<std::string> sv_gameModeSelected;
  static inline std::optional<std::string> sv_carSelected;
  static inline std::optional<std::string> sv_levelName;
  static inline bool sv_levelTypeStunt = false;
  static inline std::optional<std::string> sv_LoadScene;
  static inline bool sv_cameraInPosi = false;
  static inline int sv_carSelectedNumber = 0;
  static inline bool sv_tutorialSeen = false;
  static inline bool sv_aboutPressed = false;
  static inline bool sv_drivingTestPassed = false;
  static inline bool sv_noviceDriver = false;
  static inline bool sv_mediocreDriver = false;
  static inline bool sv_proDriver = false;
  static inline bool sv_noviceTH = false;
  static inline bool sv_mediocreTH = false;
  static inline bool sv_allCarsUnlocked = false;
  static inline bool sv_allLevelsComplete = false;

  // Puts every field back to its start value, as in a new process (tests).
  static void restoreStartValues();
};
