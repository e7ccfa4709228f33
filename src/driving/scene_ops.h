// Steps the driving-scene behaviours share: showing what scene data may leave unset,
// putting a vehicle at rest, and reading the numbers in object and level names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace game {

// Shows or hides an object; an unset reference is left alone.
inline void setShown(const rl::Ref<rl::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// Enables or disables a component; an unset reference is left alone.
template <class T>
void setOn(const rl::Ref<T>& component, bool on) {
  if (component) component->setEnabled(on);
}

// Turns a guide arrow a step toward a point, as the driving-scene manager turns its
// arrow: the spherical interpolation toward the look rotation with factor (frame time x 25).
void turnToward(rl::Transform& arrow, rl::Vec3 target);

// Sets the velocity of the vehicle's rigid body to zero, if it has one.
void stopBody(rl::GameObject* vehicle);

// Moves the vehicle to a position, keeping its rotation, and stops it.
void placeAtRest(rl::GameObject* vehicle, rl::Vec3 position);

// The whole text as a decimal integer (spaces around it and a sign allowed),
// or nothing when it is not one.
std::optional<int> parseInt(std::string_view text);

// Reads a gate's name (its object's name from the eleventh character on) and
// number; a name without a number logs an error and gives number 0.
void readGateName(const rl::Component& gate, std::string& name, int& number);

}  // namespace game
