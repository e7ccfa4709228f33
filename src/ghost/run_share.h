// The result page's Share: the run just won as a page address (and, on the desktop, a replay
// file), handed on the way the device shares things; the page's line says what became of it.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class RunShare : public rl::Component {
 public:
  rl::Ref<rl::ScreenText> mtext_status;  // where the page says what became of the run

  void Share();
  void onEnable() override;

  static void reflect(rl::ClassBuilder<RunShare>& c);
};
