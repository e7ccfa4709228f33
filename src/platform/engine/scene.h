// Scenes of the build, loaded by name. A load replaces the active scene at
// the end of the current frame: the old scene's objects are disabled and
// destroyed first, then the new scene's objects wake up. A scene that fails
// to load (unknown name, bad file) is refused with an error in the log and
// the active scene goes on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rl {

// Progress of an asynchronous scene load.
class AsyncLoad {
 public:
  float progress() const { return m_progress; }
  bool isDone() const { return m_done; }
  bool failed() const { return m_failed; }

 private:
  friend class World;
  float m_progress = 0;
  bool m_done = false;
  bool m_failed = false;
};

struct SceneManager {
  static void loadScene(std::string_view name);
  // Starts loading in the background; the scene becomes active when done.
  static std::shared_ptr<AsyncLoad> loadSceneAsync(std::string_view name);
  // 1 for a scene of the build, 0 for a name the build does not have.
  static float streamProgress(std::string_view name);
  static bool hasScene(std::string_view name);
  static const std::string& activeSceneName();
};

}  // namespace rl
