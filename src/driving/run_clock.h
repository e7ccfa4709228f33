// The time of the level being played, from its start (or a retry from the
// start) to its win or fail, and the result the result pages show. In the
// open world it is the part of the countdown used up; in a stunt scene it
// counts scaled game time while the course is driven, and a retry from a save
// point goes on counting (the fall costs its time). One per driving scene,
// reached through mscript_runClock.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

class RunClock : public rl::Component {
 public:
  static inline rl::Ref<RunClock> mscript_runClock;

  // How a run ended.
  struct Result {
    std::optional<std::string> level;    // the level played, when the scene knows it
    float seconds = 0;                   // the time of the run
    bool won = false;
    std::optional<float> bestBefore;     // the level's best time before this run
    bool newBest = false;                // a win that beat the best (or the first win)
  };

  float mf_runTime = 0;      // seconds of the current run
  bool mb_finished = false;  // the run has ended and its result holds

  // The level the scene plays now ("Level3"), or nothing outside a level.
  std::optional<std::string> LevelName() const;
  // Seconds of the current run, up to this frame.
  float RunSeconds() const;
  bool Running() const;
  // Ends the run, once: a win's time is recorded as the level's best when it
  // beats it. Later calls before the next run return the same result.
  const Result& Finish(bool won);
  const Result& LastResult() const { return m_result; }

  void onEnable() override;
  void onDisable() override;
  void update() override;

  static void reflect(rl::ClassBuilder<RunClock>& c);

 private:
  void FollowStuntRun();
  Result m_result;
  bool m_counting = false;  // the open world's level countdown ran last frame
};
