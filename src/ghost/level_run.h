// The try of a level as the recorder and the ghost follow it, read from the level's manager at
// every fixed step: when a try starts (a stunt course from its start, a checkpoint level's
// countdown), whether it goes on, and how it ends. Both read the same managers at the same step,
// so a run and the ghost of it start and finish on the same step.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace ghost {

class LevelRunWatch {
 public:
  enum class Event { none, started, won, ended };

  // Reads the managers; once per fixed step. `started`: a new try began at this step (the
  // vehicle stands at its start); `won`: the try was won; `ended`: the try ended another way (a
  // failed countdown, the scene left) and a retry is a new try.
  Event step();

  bool inTry() const { return m_inTry; }
  // The level of the try: "Level1" to "Level10".
  const std::string& level() const { return m_level; }
  // The vehicle of the player, found by tag "Player" (empty outside a driving scene).
  rl::GameObject* vehicle() const;

 private:
  enum class Outcome { playing, won, failed, none };
  struct Seen {
    Outcome outcome = Outcome::none;
    std::optional<std::string> level;
    bool atStart = false;  // the vehicle stands where a stunt course starts
    bool timerSet = false;  // a checkpoint level's countdown runs
    bool stunt = false;
  };
  Seen look() const;

  Seen m_last;
  bool m_first = true;
  bool m_inTry = false;
  std::string m_level;
};

}  // namespace ghost
