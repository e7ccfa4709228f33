// The platform's list of the active scene's objects, read from the running World.
#include "platform/engine/scene_objects.h"

#include "engine/world.h"

namespace rl {

std::vector<GameObject*> SceneObjects::all() {
  std::vector<GameObject*> out;
  World::current().forEachObject([&](const GameObject& g) {
    if (!g.isTemplate()) out.push_back(const_cast<GameObject*>(&g));
  });
  return out;
}

}  // namespace rl
