// Replays the entry of a panel's sliding elements each time the panel is
// shown again (not at its first showing, when the elements place
// themselves), and switches a dark backdrop on behind it.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "uianim/move_ui_base.h"

class ButtonAnims : public rl::Component {
 public:
  std::vector<rl::Ref<MoveUIBase>> _buttons;
  bool firstTime = false;
  bool blackScreen = false;
  rl::Ref<rl::GameObject> _blackTexture;

  void onEnable() override;
  void start() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<ButtonAnims>& c);

 private:
  void showBackdrop();
};
