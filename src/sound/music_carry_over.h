// A music loop that carries on across scenes: when the scene before played
// the same loop and ended a moment ago (the menus' screens following one
// another), this one picks it up where it was instead of starting it again.
// On the music's object, whose AudioSource does not play on its own
// ("playOnAwake" off); it starts it when enabled.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/engine.h"

class MusicCarryOver : public rl::Component {
 public:
  static constexpr float kLongestGap = 2.0f;  // seconds between scenes that still count as going on

  void onEnable() override;
  // Notes where the loop is each frame: by the time the scene goes, its source has stopped.
  void lateUpdate() override;
  static void reflect(rl::ClassBuilder<MusicCarryOver>&) {}

 private:
  // The loop the last scene left, where it was and when, in real time.
  static inline std::string s_leftClip;
  static inline float s_leftAt = 0, s_leftWhen = 0;
};
