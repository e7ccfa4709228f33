// Plays the world's sounds through the browser's Web Audio: at the end of
// each frame it takes what the audio service recorded (sources started,
// stopped and changed, one-shots) and starts, stops or retunes voices at the
// listener's master volume; a clip's samples come from the engine's clip
// bank and are handed over once. The browser starts sound on the first
// touch; where no sound is possible the game runs silent, said once in the log.
#pragma once

#include <set>
#include <string>

#include "engine/world.h"

namespace rl {

class WebAudio final : public Service {
 public:
  explicit WebAudio(World& world);
  bool hasDevice() const { return m_open; }
  void endFrame() override;

 private:
  bool load(const std::string& name);

  World& m_world;
  bool m_open = false;
  float m_master = -1;
  std::set<std::string> m_loaded, m_missing;
};

}  // namespace rl
