// The dispatcher of the screen-texture buttons: the click detector of a GUI
// scene hands it the object name of the button under a finished touch, and
// a fixed table turns the name into calls on the registered managers of the
// scene (menu, turntable, showcase camera, driving and stunt managers...).
// Keeps no state; a name not in the table is ignored.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

class ClickEventManager : public rl::Component {
 public:
  // Logs the name and runs its table entry; an absent name does nothing.
  static void CheckGUIClick(const std::optional<std::string>& clickedGUI);
  // Whether a button of that name has an entry in the table (a finger can press it).
  static bool HandlesClick(const std::string& name);
  // Only logs the name (and "setting clicked" for "Setting"); the object is ignored.
  static void CheckGUIClick(const std::optional<std::string>& clickedGUI, rl::GameObject* obj);
};
