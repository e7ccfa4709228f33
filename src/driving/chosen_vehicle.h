// The vehicle chosen in the menu, for the scenes that have no driving-scene
// manager to make it (the stunt courses): at creation it makes the chosen one
// of its templates at its own place and turn, before the scene's manager looks
// for the player.
#pragma once

#include <vector>

#include "platform/engine.h"

class ChosenVehicle : public rl::Component {
 public:
  std::vector<rl::Ref<rl::GameObject>> mg_carArray;  // one template per vehicle, in menu order

  void awake() override;

  static void reflect(rl::ClassBuilder<ChosenVehicle>& c);
};

namespace game {

// The template of the vehicle chosen in the menu (StaticVariables::sv_carSelectedNumber) from a
// list; an index outside the list, or an unset entry, logs an error naming `owner` and gives null.
rl::GameObject* chosenVehicleTemplate(const rl::Component& owner, const std::vector<rl::Ref<rl::GameObject>>& list);

}  // namespace game
