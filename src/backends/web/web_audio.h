// Plays the world's sounds through the browser's Web Audio: at the end of
// each frame it takes what the audio service recorded (sources started and
// stopped, one-shots) and starts or stops voices at the listener's master
// volume. The browser starts sound on the first touch; where no sound is
// possible the game runs silent, said once in the log.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/world.h"

namespace rl {

class WebAudio final : public Service {
 public:
  // `folders`: where <clip>.wav files are looked for, in order.
  WebAudio(World& world, std::vector<std::string> folders);
  bool hasDevice() const { return m_open; }
  void endFrame() override;

 private:
  bool load(const std::string& name);

  World& m_world;
  std::vector<std::string> m_folders;
  bool m_open = false;
  float m_master = -1;
  std::set<std::string> m_loaded, m_missing;
};

}  // namespace rl
