// Lights the scheme icon of the steering scheme that drives the vehicle, as
// the input reader ranks the flags (tilt, wheel, buttons), and names it.
// Sits after ControlEnabled on the icon row, whose own ranking lights the
// buttons icon while the wheel steers (after a stunt scene); each showing of
// the row, and its first frame, follow the scheme in force.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class SchemeInForce : public rl::Component {
 public:
  rl::Ref<rl::ScreenTexture> mgui_steer;
  rl::Ref<rl::ScreenTexture> mgui_btnTurn;
  rl::Ref<rl::ScreenTexture> mgui_tilt;
  rl::Ref<rl::ScreenText> mtext_scheme;  // the scheme's name under the row; may be left empty

  void onEnable() override;
  // The first frame, once every manager's creation has set its flags.
  void start() override;

  static void reflect(rl::ClassBuilder<SchemeInForce>& c);

 private:
  void follow();
};
