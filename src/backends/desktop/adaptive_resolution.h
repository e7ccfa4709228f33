// The share of its quality's pixels the 3D pass draws, following the measured
// frame time as a phone game's does: two seconds of frames running long step
// it down, a while of frames on time steps it back up. A step up that brings
// the long frames back is undone and not tried again for twice as long, so the
// picture never flickers between two sizes. Headless runs have no renderer and
// step by a fixed frame time: they never meet this.
#pragma once

#include <array>
#include <cstddef>

namespace rl {

class AdaptiveResolution {
 public:
  // The shares of the quality's pixels, best first.
  static constexpr std::array<float, 6> kShares{1.0f, 0.8f, 0.64f, 0.5f, 0.4f, 0.32f};
  // Frames are measured a second at a time; a second is long when its mean frame is this much
  // over the target (57 frames a second for a 60 a second target).
  static constexpr double kWindowSeconds = 1.0;
  static constexpr double kLongFactor = 1.06;
  // A frame longer than this is a stall (a scene load, the tab away), not evidence.
  static constexpr double kStallSeconds = 0.25;
  // Steady seconds before the first try of a bigger share, and the longest wait after failed tries.
  static constexpr double kFirstUpWait = 4, kLongestUpWait = 128;

  explicit AdaptiveResolution(double targetFrameSeconds = 1.0 / 60) : m_target(targetFrameSeconds) {}

  // The wall time of the frame just done.
  void frame(double seconds);
  float share() const { return kShares[static_cast<std::size_t>(m_level)]; }
  // 0 for the full share, counting up as the share drops.
  int level() const { return m_level; }
  // Seconds of frames on time the next step up waits for.
  double upWait() const { return m_upWait; }

 private:
  double m_target;
  int m_level = 0;
  double m_windowSeconds = 0;
  int m_windowFrames = 0;
  int m_longWindows = 0;      // long seconds in a row
  double m_steadySeconds = 0;  // on time at this share since it was set or last ran long
  double m_upWait = kFirstUpWait;
  double m_sinceUp = -1;  // seconds since a step up still on trial; -1 when none is
};

}  // namespace rl
