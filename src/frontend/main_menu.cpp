#include "frontend/main_menu.h"

#include "state/missing_reference.h"

void MainMenu::reflect(rl::ClassBuilder<MainMenu>& c) {
  c.field("Loading", &MainMenu::Loading).op("LoadLevel", &MainMenu::LoadLevel).op("Exit", &MainMenu::Exit);
}

void MainMenu::LoadLevel(std::string name) {
  // A name the build does not have would leave the overlay covering a
  // screen that never changes.
  if (!rl::SceneManager::hasScene(name)) {
    rl::Debug::logError(*this, "LoadLevel: no scene \"" + name + "\" in the build");
    return;
  }
  // Without its overlay the load still goes ahead; only the look is missing.
  if (requireReference(*this, Loading, "Loading")) Loading->setActive(true);
  rl::SceneManager::loadScene(name);
}

void MainMenu::Exit() { rl::Application::quit(); }
