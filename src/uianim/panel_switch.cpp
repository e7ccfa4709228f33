/*
 * Turns one button call into a slide in or out: Switch reads mb_open, and Open or Close sets it
 * before starting the panel's motion.
 */
#include "uianim/panel_switch.h"

void PanelSwitch::reflect(rl::ClassBuilder<PanelSwitch>& c) {
  c.field("_panel", &PanelSwitch::_panel)
      .field("mb_open", &PanelSwitch::mb_open)
      .op("Switch", &PanelSwitch::Switch)
      .op("Open", &PanelSwitch::Open)
      .op("Close", &PanelSwitch::Close);
}

void PanelSwitch::Switch() {
  if (mb_open) Close();
  else Open();
}

void PanelSwitch::Open() {
  if (!_panel) {
    rl::Debug::logError(*this, "_panel is not set");
    return;
  }
  // Set only past the check above, so a switch without a panel stays closed and reports again on
  // the next press.
  mb_open = true;
  _panel->CallStart();
}

void PanelSwitch::Close() {
  if (!_panel) {
    rl::Debug::logError(*this, "_panel is not set");
    return;
  }
  mb_open = false;
  _panel->Reverse();
}
