// A group of sliding elements: moves every direct child's MoveUIBase in or
// out together. Sends the group out when it is enabled; the vehicle
// selection brings its panels in through MoveInGUI.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "uianim/move_ui_base.h"

class UIparent : public rl::Component {
 public:
  // One entry per direct child, in child order; empty for a child without
  // MoveUIBase. Filled each time the group is enabled.
  std::vector<rl::Ref<MoveUIBase>> _moveGUI;

  void onEnable() override;
  void MoveInGUI();
  void MoveOutGUI();

  static void reflect(rl::ClassBuilder<UIparent>& c);
};
