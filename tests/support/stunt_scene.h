// A small stunt scene for the page-button tests: the player's vehicle at its
// start, the in-play HUD, hidden win and fail pages and driving controls, and
// the stunt manager, which wakes last with its references set.
#pragma once

#include "driving/level_manager.h"
#include "engine/world.h"

namespace rl::test {

struct StuntScene {
  static inline const Vec3 kStart{1, 2, 3};
  GameObject* car = nullptr;
  GameObject* playArea = nullptr;
  GameObject* controls = nullptr;
  LevelManager* manager = nullptr;

  explicit StuntScene(World& world) {
    car = world.createObject("Car");
    car->setTag("Player");
    car->transform().setPosition(kStart);
    playArea = world.createObject("PlayArea");
    playArea->setTag("PlayAreaUI");
    GameObject* win = hidden(world, "WinPage");
    GameObject* fail = hidden(world, "FailPage");
    controls = hidden(world, "Controls");
    GameObject* go = world.createObject("StuntManager");
    go->setActive(false);
    manager = go->addComponent<LevelManager>();
    manager->mscript_levelWinUI = win;
    manager->mscript_levelFailUI = fail;
    manager->Newcontrols = controls;
    go->setActive(true);
  }
  static GameObject* hidden(World& world, const char* name) {
    GameObject* go = world.createObject(name);
    go->setActive(false);
    return go;
  }
};

}  // namespace rl::test
