// Keeps the settings panel's quality list honest on a first start: with no
// level stored, the game draws at the engine's own level, so that level is
// stored before Settings restores the list, which then shows it (a missing
// key would show the first entry while another level is in force).
#pragma once

#include "platform/engine.h"

class QualityInForce : public rl::Component {
 public:
  void awake() override;
  static void reflect(rl::ClassBuilder<QualityInForce>&) {}
};
