// Tells the player why the drive button does nothing: when the recorded
// vehicle is locked, shows "Drive N km to unlock" (N the vehicle's own unlock
// distance) for a few seconds, shakes the drive button and plays the refusal
// sound. Bound to the drive button beside MenuHandler.StartGame, which keeps
// its silent refusal; an unlocked vehicle starts and this does nothing.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/engine.h"

class LockedDriveNotice : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_driveButton;  // shaken on a refusal
  rl::Ref<rl::GameObject> mg_notice;       // shown with the reason, then hidden again
  rl::Ref<rl::GameObject> mtext_notice;    // the screen text or label that says it
  float mf_shake = 24;                     // how far the button swings, in its own position's units
  rl::AudioClip _refused;

  static constexpr float kShownSeconds = 2.5f;

  // The drive button was pressed.
  void Refused();
  void HideNotice();
  void start() override;

  // "Drive 100 km to unlock" for a locked vehicle name; empty when it may start.
  static std::string reasonFor(const std::string& vehicleName);

  static void reflect(rl::ClassBuilder<LockedDriveNotice>& c);

 private:
  rl::Vec3 m_rest{0};  // where the drive button stands between refusals
};
