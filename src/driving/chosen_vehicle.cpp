/*
 * Turns the menu's vehicle number into a template from a list, and makes that vehicle at this
 * object's place on awake.
 */
#include "driving/chosen_vehicle.h"

#include <string>

#include "state/static_variables.h"

using namespace rl;

namespace game {

GameObject* chosenVehicleTemplate(const Component& owner, const std::vector<Ref<GameObject>>& list) {
  const int index = StaticVariables::sv_carSelectedNumber;
  // With three templates, 0 to 2 pass if their entry is set; 3 or -1 gives null.
  if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)])
    return list[static_cast<size_t>(index)].get();
  // A bad index would read past the list; the scene goes on without a vehicle.
  rl::Debug::logError(owner, "no vehicle template at mg_carArray[" + std::to_string(index) + "] (the list holds " +
                           std::to_string(list.size()) + ")");
  return nullptr;
}

}  // namespace game

// Done in awake so that searches for the player in start can find it.
void ChosenVehicle::awake() {
  if (GameObject* vehicle = game::chosenVehicleTemplate(*this, mg_carArray))
    instantiate(*vehicle, transform().position(), transform().rotation());
}

void ChosenVehicle::reflect(ClassBuilder<ChosenVehicle>& c) { c.field("mg_carArray", &ChosenVehicle::mg_carArray); }
