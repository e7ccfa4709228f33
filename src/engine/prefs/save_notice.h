// Tells the player, once a run and on screen, that progress cannot be saved right now: the first
// frame the preference store holds changes back (a full disk), a notice comes up over whatever
// scene is showing. The store keeps trying on its own; the log has the details.
#pragma once

#include "engine/world.h"

namespace rl {

class SaveNoticeService final : public Service {
 public:
  static constexpr const char* kText =
      "Progress can't be saved right now. The game keeps it and saves it as soon as it can.";
  static constexpr float kSeconds = 8;

  explicit SaveNoticeService(World& world) : m_world(world) {}
  void beforeGUI() override;

 private:
  World& m_world;
  bool m_told = false;
};

}  // namespace rl
