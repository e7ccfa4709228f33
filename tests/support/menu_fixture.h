// A world for the front-end tests: the game fixture plus the screen-texture
// menu scene, the empty scenes the menu loads, and short ways to reach the
// menu's components and the recorded adverts.
#pragma once

#include <string>
#include <vector>

#include "engine/adverts/advert_service.h"
#include "frontend/car_display.h"
#include "frontend/menu_handler.h"
#include "frontend/show_car_intro.h"
#include "support/game_fixture.h"
#include "support/menu_scene.h"

namespace rl::test {

class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (const char* scene : {"Menu", "ModeSelection", "CarSelection", "LoadingScene", "Traffic", "FreeRoam",
                              "CheckPoint"})
      world.addScene(scene, R"({"objects":[]})");
  }
  // Loads the menu scene (with buttons named as given) and runs its first frame.
  void loadMenu(const std::vector<std::string>& buttons = {}) {
    MenuScene::add(world, buttons);
    ASSERT_EQ(world.loadSceneNow("MainMenu").error(), "");
    frames(1);
  }
  ShowCarIntro& camera() { return *object("Camera")->getComponent<ShowCarIntro>(); }
  MenuHandler& menu() { return *object("Menu")->getComponent<MenuHandler>(); }
  CarDisplay& turntable() { return *object("Turntable")->getComponent<CarDisplay>(); }
  // Numbers of the turntable's vehicles that are shown, "4" or "" for none.
  std::string shownCars() {
    std::string out;
    for (int n = 1; n <= 10; ++n)
      if (object("Car" + std::to_string(n))->activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(n);
    return out;
  }
  std::vector<std::string> adverts() {
    std::vector<std::string> out;
    for (const AdvertRequest& r : world.service<AdvertService>()->requests()) out.push_back(r.placement);
    return out;
  }
  // Runs frames until the active scene changes (or n frames pass).
  const std::string& sceneAfter(int n = 1) {
    frames(n);
    return world.activeSceneName();
  }
};

}  // namespace rl::test
