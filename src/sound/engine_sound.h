// The engine note of the player's vehicle: two looping clips of the same
// engine, made at a low and a high turning rate, each played at the speed
// that brings it to the engine's rate now and blended by how near the rate
// is to each (so the exhaust's ring stays where a real one stays instead of
// rising with the note); the loudness follows the load. In a paused game
// it settles to its idle.
// The rate climbs with road speed through the gears and drops at each
// change up, idles when the vehicle stands, and revs freely with the
// throttle while the wheels are off the ground or the vehicle is held.
// On the vehicle's root beside its VehicleController.
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/vehicle.h"

class EngineSound : public rl::Component {
 public:
  rl::Ref<rl::AudioSource> mscript_source;  // the clip made at the low rate (scene-set)
  rl::Ref<rl::AudioSource> mscript_high;    // the clip made at the high rate (scene-set; may be left out)
  float mf_clipRpm = 1500;      // the rate the low clip was made at: at this rate it plays at pitch 1
  float mf_highClipRpm = 4500;  // the rate the high clip was made at
  float mf_idleRpm = 850;
  float mf_redlineRpm = 6000;
  int mi_gears = 5;
  float mf_idleVolume = 0.3f;  // standing, foot off
  float mf_fullVolume = 0.55f; // flat out near the red line
  // State: the engine's rate now, and the gear it is in (0 is first).
  float mf_rpm = 0;
  int mi_gear = 0;

  // The rate the engine heads for: from the road speed (m/s, either way)
  // through `gear` (which the call shifts as the speed needs), or revving
  // with `load` (0..1) when the wheels are free.
  float targetRpm(float speed, float load, bool grounded, int& gear) const;
  // How much of the high clip is heard at `rpm`, 0..1 (the low clip gets the rest of the power).
  float highShare(float rpm) const;

  void start() override;
  void update() override;
  static void reflect(rl::ClassBuilder<EngineSound>& c);

 private:
  float gearTop(int gear) const;
  rl::Ref<rl::VehicleController> m_car;
};
