// Opens and closes one sliding panel from a single button: each Switch
// brings the panel in when it is out and takes it out when it is in. The
// panel waits off its place from its creation (MoveUIBase), so it is out
// until the player first asks for it. A button's scene binding calls it.
#pragma once

#include "platform/engine.h"
#include "uianim/move_ui_base.h"

class PanelSwitch : public rl::Component {
 public:
  rl::Ref<MoveUIBase> _panel;
  bool mb_open = false;  // state: the panel is in, or coming in

  void Switch();
  void Open();
  void Close();

  static void reflect(rl::ClassBuilder<PanelSwitch>& c);
};
