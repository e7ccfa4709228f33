// The engine note of the player's vehicle: a looping engine clip whose speed
// follows the engine's turning rate and whose loudness follows the load.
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
  rl::Ref<rl::AudioSource> mscript_source;  // the looping engine clip (scene-set)
  float mf_clipRpm = 1500;     // the rate the clip was made at: played at this rate it plays at pitch 1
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

  void start() override;
  void update() override;
  static void reflect(rl::ClassBuilder<EngineSound>& c);

 private:
  float gearTop(int gear) const;
  rl::Ref<rl::VehicleController> m_car;
};
