// The objects of the active scene, for a component that gathers the others
// of a kind when it comes up (a GUI scene's click detector collects its
// screen textures). Templates are never part of a scene.
#pragma once

#include <vector>

#include "platform/engine/gameobject.h"

namespace rl {

struct SceneObjects {
  // Every object of the active scene in creation order, shown or hidden;
  // objects waiting for their destroy at the end of the frame are left out.
  static std::vector<GameObject*> all();

  // Every component of type T on those objects, in the same order.
  template <class T>
  static std::vector<T*> componentsOfType() {
    std::vector<T*> out;
    for (GameObject* g : all())
      for (auto& c : g->components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
};

}  // namespace rl
