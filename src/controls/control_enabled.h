// Shows which control scheme is in force by dimming the three scheme icons
// of the HUD, each time it is enabled.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class ControlEnabled : public rl::Component {
 public:
  static inline rl::Ref<ControlEnabled> mstatic_controls;
  rl::Ref<rl::ScreenTexture> mgui_steer;
  rl::Ref<rl::ScreenTexture> mgui_btnTurn;
  rl::Ref<rl::ScreenTexture> mgui_tilt;

  void Controls();

  void onEnable() override;

  static void reflect(rl::ClassBuilder<ControlEnabled>& c);

 private:
  void fadeIcon(const rl::Ref<rl::ScreenTexture>& icon, const char* field, float alpha);
};
