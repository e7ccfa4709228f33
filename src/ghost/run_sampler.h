// Turns the vehicle's pose at every fixed step into the few keys of a run: a pose becomes a key
// only when the straight line from the last key to it would stray from a pose in between by
// more than the tolerance, so the run replays within the tolerance at every step it saw.
#pragma once

#include <vector>

#include "ghost/run_record.h"

namespace ghost {

class RunSampler {
 public:
  // Within 5 cm and 2 degrees at every step (well inside the 0.1 m a ghost may stray), and
  // a key at least every second, so a long straight stays cheap but never coarse.
  static constexpr float kPositionTolerance = 0.05f;
  static constexpr float kAngleTolerance = 2.0f;
  static constexpr int kMaxGap = 50;

  // Starts over: the pose at step 0.
  void begin(rl::Vec3 position, rl::Quat rotation);
  // The pose at the next step.
  void add(rl::Vec3 position, rl::Quat rotation);
  // The keys so far, the last pose given made a key: the run's path up to now.
  std::vector<RunKey> finish() const;

  int steps() const { return m_step; }
  bool started() const { return !m_keys.empty(); }

 private:
  struct Seen {
    rl::Vec3 position;
    rl::Quat rotation;
  };
  bool lineHolds(const RunKey& end) const;

  std::vector<RunKey> m_keys;
  std::vector<Seen> m_between;  // the poses after the last key, the newest last
  int m_step = 0;
};

}  // namespace ghost
