// The preference-store keys of the player's settings and the values stored
// under them, as GameSaveData holds the progress keys. The menus, the sound
// and the front end all read and write them through these names.
#pragma once

#include <string>

struct SettingKeys {
  SettingKeys() = delete;

  static inline const std::string sound = "Sound";                    // string: soundOn or soundOff
  static inline const std::string soundChecked = "OneTimeSoundCheck";  // int: 1 once the first launch set the sound on
  static inline const std::string ambientSound = "AmbientSound";      // int: switchOn or switchOff
  static inline const std::string shaft = "Shaft";                    // int: switchOn or switchOff (light shafts)
  static inline const std::string amplifyColor = "amplifyColor";      // int: switchOn or switchOff (colour grading)
  static inline const std::string quality = "Quality";                // int: quality level
  static inline const std::string resolution = "Resolution";          // int: entry of the resolution list

  // Only the exact text soundOn means on; a missing key reads as "".
  static inline const std::string soundOn = "On";
  static inline const std::string soundOff = "Off";
  // A switch is stored as 3 when on, 0 when off; only 3 restores as on.
  static constexpr int switchOn = 3;
  static constexpr int switchOff = 0;
};
