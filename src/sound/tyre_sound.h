// What the tyres of the player's vehicle say: a squeal while they slide
// (the hand brake pulled at speed, or the vehicle going sideways faster than
// the tyres hold) and the crackle of gravel while they roll on open dirt
// (the ground of the open world, not the stunt courses' slabs). Two looping
// sources whose loudness the component turns up and down; in a paused game
// both fall quiet. On the vehicle's
// root beside its VehicleController and Rigidbody.
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/vehicle.h"

class TyreSound : public rl::Component {
 public:
  rl::Ref<rl::AudioSource> mscript_skid;    // looping squeal (scene-set)
  rl::Ref<rl::AudioSource> mscript_gravel;  // looping crackle (scene-set)
  float mf_slideFrom = 2.5f;   // sideways m/s where a squeal starts
  float mf_slideFull = 7.0f;   // sideways m/s of a full squeal
  float mf_skidVolume = 0.5f;
  float mf_gravelVolume = 0.3f;
  float mf_gravelFullSpeed = 22;  // m/s at which the gravel is loudest
  // State: how hard the tyres slide (0..1) and whether they are on dirt.
  float mf_slide = 0;
  bool mb_onDirt = false;

  // How hard the tyres slide, 0..1, from the sideways and forward speeds
  // (m/s), whether any wheel is down and whether the hand brake is pulled.
  float slideOf(float sideways, float forward, bool grounded, bool handBrake) const;

  void start() override;
  void update() override;
  static void reflect(rl::ClassBuilder<TyreSound>& c);

 private:
  bool groundIsDirt() const;
  rl::Ref<rl::VehicleController> m_car;
  rl::Ref<rl::Rigidbody> m_body;
  float m_nextProbe = 0;
  float m_skidLevel = 0;  // eased, so a squeal neither clicks on nor cuts off
};
