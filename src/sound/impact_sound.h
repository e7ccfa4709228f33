// Knocks the player's vehicle takes: a thump on a collision and on landing
// from a jump, louder the harder the blow, and a buzz on a hard one. On the
// vehicle's root beside its VehicleController and Rigidbody, so it hears the
// collisions of every collider of the vehicle.
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

class ImpactSound : public rl::Component {
 public:
  rl::AudioClip mclip_impact;  // scene-set
  float mf_softHit = 2.5f;     // m/s into the surface: lighter blows are silent
  float mf_hardHit = 9.0f;     // m/s: a blow this hard is loudest and is felt
  float mf_landing = 4.0f;     // m/s downward at touch-down after a jump
  float mf_volume = 0.9f;
  float mf_airTime = 0;        // state: seconds since every wheel left the ground

  // The thump's loudness (0 for none) for a blow of `speed` m/s.
  float volumeFor(float speed) const;
  // Plays the thump of a blow and buzzes if it was hard.
  void Knock(float speed);

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(rl::Collision& collision) override;
  static void reflect(rl::ClassBuilder<ImpactSound>& c);

 private:
  rl::Ref<rl::VehicleController> m_car;
  rl::Ref<rl::Rigidbody> m_body;
  rl::Vec3 m_before{0, 0, 0};  // the velocity going into this step, before any contact
  float m_fall = 0;       // the fastest downward speed while in the air
  float m_quietFor = 0;   // one blow sounds once, not once per collider or step
};
