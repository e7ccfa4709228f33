/*
 * Hands a playing clip's name, position and real time from one instance to the next through
 * statics that lateUpdate writes and onEnable reads.
 */
#include "sound/music_carry_over.h"

using namespace rl;

void MusicCarryOver::onEnable() {
  auto* music = getComponent<AudioSource>();
  if (!music) {
    Debug::logError(*this, "no AudioSource on the object");
    return;
  }
  const float gap = Time::realtimeSinceStartup() - s_leftWhen;
  const bool same = music->clip() && s_leftClip == music->clip().name() && gap >= 0 && gap <= kLongestGap;
  // Left at 12 s with a gap of 0.5 s, the loop resumes at 12.5 s.
  music->playFrom(same ? s_leftAt + gap : 0.0f);
}

void MusicCarryOver::lateUpdate() {
  auto* music = getComponent<AudioSource>();
  if (!music || !music->isPlaying()) return;
  if (s_leftClip != music->clip().name()) s_leftClip = music->clip().name();
  s_leftAt = music->time();
  s_leftWhen = Time::realtimeSinceStartup();
}
