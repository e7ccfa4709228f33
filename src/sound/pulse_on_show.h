// Buzzes once each time its object is shown: on a result page (a level won
// or failed) or on the effect a taken diamond leaves. Scene field "ms_felt":
// "diamond", "hit", "win" or "fail".
#pragma once

#include <string>

#include "platform/engine.h"

class PulseOnShow : public rl::Component {
 public:
  std::string ms_felt;

  void onEnable() override;
  static void reflect(rl::ClassBuilder<PulseOnShow>& c);
};
