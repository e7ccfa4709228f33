/*
 * Answers the loading screens' per-frame question whether a scene can be entered, with the caller
 * holding the flag that limits logging.
 */
#include "loading/scene_ready.h"

namespace game {

bool sceneReady(const std::optional<std::string>& name, const rl::Component& screen, bool& reported) {
  if (name && rl::SceneManager::streamProgress(*name) == 1.0f) return true;
  // A scene that is in the build but still streaming gives false without an error.
  if (!reported && (!name || !rl::SceneManager::hasScene(*name))) {
    reported = true;
    rl::Debug::logError(screen, (name ? "scene '" + *name + "' is not in the build" : std::string("no scene to load is set")) +
                                    "; the loading screen stays");
  }
  return false;
}

}  // namespace game
