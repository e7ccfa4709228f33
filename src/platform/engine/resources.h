// Templates, instantiation and new empty objects. A template is a data file of objects loaded
// by name; instantiating copies it (or any live object) with its fields,
// references inside the copy pointing into the copy.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/gameobject.h"

namespace rl {

struct Resources {
  // The template of that name, or nullptr (with an error in the log).
  static GameObject* load(std::string_view name);
  // Like load, but silent when the template does not exist.
  static GameObject* tryLoad(std::string_view name);
};

// A new empty, active object at the origin of the active scene.
GameObject* createObject(std::string name);
// Creates a copy at the position and rotation; its awake and onEnable run
// before this returns.
GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
// Destroys the object (with its children) or the component at the end of the frame.
void destroy(GameObject* object);
void destroy(Component* component);
void destroy(GameObject* object, float delay);

}  // namespace rl
