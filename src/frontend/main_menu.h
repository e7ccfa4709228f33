// A generic pair of button actions: load a named scene under a loading
// overlay, or quit the game.
#pragma once

#include <string>

#include "platform/engine.h"

class MainMenu : public rl::Component {
 public:
  rl::Ref<rl::GameObject> Loading;

  // Shows the loading overlay and loads the scene `name`.
  void LoadLevel(std::string name);
  void Exit();

  static void reflect(rl::ClassBuilder<MainMenu>& c);
};
