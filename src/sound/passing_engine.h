// The engine of a vehicle that is not the player's (traffic): a looping
// engine clip that grows louder as the vehicle comes near the camera the
// player sees through and fades out beyond earshot, its note rising with the
// vehicle's own speed (measured from how far it moved), idling when it waits.
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"

class PassingEngine : public rl::Component {
 public:
  rl::Ref<rl::AudioSource> mscript_source;  // the looping engine clip (scene-set)
  float mf_volume = 0.3f;   // right beside the camera
  float mf_near = 6;        // metres: as loud as it gets within this
  float mf_far = 70;        // metres: silent beyond this
  float mf_idlePitch = 0.6f;
  float mf_pitchPerMps = 0.12f;  // how much the note rises per m/s of the vehicle's speed
  float mf_speed = 0;       // state: the speed it was measured at, m/s

  // The loudness at `metres` from the camera, 0..mf_volume.
  float volumeAt(float metres) const;

  void start() override;
  void update() override;
  static void reflect(rl::ClassBuilder<PassingEngine>& c);

 private:
  rl::Vec3 m_last{0, 0, 0};
};
