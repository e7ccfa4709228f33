// The lock text of the vehicle on show in the vehicle selection: "CAR
// UNLOCKED" or how many kilometres unlock it. The vehicle buttons reach it
// through mscript_lockText.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/gui.h"

class UnlockText : public rl::Component {
 public:
  static inline rl::Ref<UnlockText> mscript_lockText;
  std::string _levelDescriptionText;          // the lock text being laid out
  rl::Ref<rl::ScreenText> _levelDescription;  // shows the lock state

  // Shows the lock state of car 1 to 10; any other number changes nothing.
  void TextChange(int carNumber);
  // Lays _levelDescriptionText out, one line per piece between dashes.
  void After();

  void onEnable() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<UnlockText>& c);

 private:
  void showUnlocked(const char* text);
};
