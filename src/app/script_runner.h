// Plays an input script into a headless run: at the end of each frame it
// turns the commands that have come due into input events for the next
// frame, virtual axis values, teleports and steering of the player's
// vehicle (towards an object, or along a route of points). A command that finds no active object of its name stops the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/route_driver.h"
#include "app/script_parser.h"
#include "engine/world.h"

namespace rl {
class FrameInputQueue;
}

namespace app {

class ScriptRunner final : public rl::Service {
 public:
  ScriptRunner(rl::World& world, std::vector<ScriptCommand> commands, int fps);
  // Checks names that can be checked before the first frame (keys); the
  // error text, or empty.
  rl::Status validate() const;
  // Queues the commands due at time 0.
  void begin();
  void endFrame() override;

  // The run ended because a command found nothing; the text says what.
  const std::optional<std::string>& failure() const { return m_failure; }
  // Every command has run and every hold and drive has ended.
  bool finished() const;

 private:
  struct Drive {
    std::string target;
    uint64_t untilFrame = 0;
    std::optional<RouteDriver> route;  // drive-along: the target's children, in order
  };
  void runDue(uint64_t framesDone);
  void run(const ScriptCommand& c, uint64_t nextFrame);
  void steer(uint64_t framesDone);
  void setControls(float steering, float throttle);
  void fail(const ScriptCommand& c, const std::string& what);
  uint64_t framesFor(double seconds) const;

  rl::World& m_world;
  std::vector<ScriptCommand> m_commands;
  size_t m_next = 0;
  int m_fps;
  rl::FrameInputQueue* m_input = nullptr;
  int m_nextFinger = 0;
  uint64_t m_busyUntil = 0;  // last frame a hold or release is queued for
  std::optional<Drive> m_drive;
  std::optional<std::string> m_failure;
};

}  // namespace app
