/*
 * Sets the global multi-touch switch at start and leaves it on.
 */
#include "controls/controls_in_game_change.h"

#include "platform/input.h"

void ControlsInGameChange::start() { rl::Input::setMultiTouchEnabled(true); }
