// The controller of a checkpoint chain: shows gates by number and stores the
// checkpoint-collector marker after 36 activations. Reached through mscript_chckpnt.
#pragma once

#include <vector>

#include "platform/engine.h"

class CheckPointManager : public rl::Component {
 public:
  static inline rl::Ref<CheckPointManager> mscript_chckpnt;

  std::vector<rl::Ref<rl::GameObject>> mg_checkPoint;
  int mi_chkpointCount = 0;

  // Counts an activation and shows gate checkpointNumber (1: gate 1 alone).
  void CheckPointControl(int checkpointNumber);

  void onEnable() override;
  void onDisable() override;
  void start() override;

  static void reflect(rl::ClassBuilder<CheckPointManager>& c);

 private:
  void ShowGate(int number);
};
