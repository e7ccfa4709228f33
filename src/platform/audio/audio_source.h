// Plays a clip from its object. With "playOnAwake" it starts whenever it is
// enabled; a looping source plays until stopped, another one for its clip's
// length in unscaled time.
// Scene fields: "clip", "volume", "loop", "playOnAwake", "mute", "pitch"
// (playback speed: 2 plays an octave higher in half the time).
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace rl {

class AudioSource final : public Component {
 public:
  const AudioClip& clip() const { return m_clip; }
  void setClip(const AudioClip& c) { m_clip = c; }
  float volume() const { return m_volume; }
  // Both may change while the clip plays; the sound follows smoothly.
  void setVolume(float v);
  static constexpr float kLowestPitch = 0.05f, kHighestPitch = 4.0f;
  float pitch() const { return m_pitch; }
  void setPitch(float p);
  bool loop() const { return m_loop; }
  void setLoop(bool on) { m_loop = on; }
  bool playOnAwake() const { return m_playOnAwake; }
  bool mute() const { return m_mute; }
  void setMute(bool on) { m_mute = on; }

  // Starts the clip from its beginning (again, when playing). Without a
  // clip nothing plays.
  void play();
  // Starts the clip `seconds` into it (a looping clip wraps round).
  void playFrom(float seconds);
  void stop();
  bool isPlaying() const { return m_playing; }
  // Seconds played of the current clip.
  float time() const { return m_time; }

  // Plays the clip once at a world position, at that volume.
  static void playClipAtPoint(const AudioClip& clip, Vec3 position, float volume = 1);

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<AudioSource>& c);

 private:
  friend class AudioService;
  void tellChanged();
  AudioClip m_clip;
  float m_volume = 1;
  float m_pitch = 1;
  bool m_loop = false;
  bool m_playOnAwake = true;
  bool m_mute = false;
  bool m_playing = false;
  float m_time = 0;
};

}  // namespace rl
