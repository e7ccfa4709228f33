/*
 * Answers a press of the drive button when the recorded vehicle is locked. Refused asks reasonFor
 * for a sentence, and an empty one ends the press there; otherwise the text, the notice, the shake
 * and the sound follow, each skipped when its reference is not set. A timed call by name hides the
 * notice again. start has to run before the first shake, since it records the resting place that
 * the shake returns to.
 */
#include "frontend/locked_drive_notice.h"

#include "frontend/menu_steps.h"
#include "platform/gui.h"
#include "platform/tween.h"
#include "progression/vehicle_unlocks.h"
#include "state/static_variables.h"
#include "state/vehicles.h"

void LockedDriveNotice::reflect(rl::ClassBuilder<LockedDriveNotice>& c) {
  c.field("mg_driveButton", &LockedDriveNotice::mg_driveButton)
      .field("mg_notice", &LockedDriveNotice::mg_notice)
      .field("mtext_notice", &LockedDriveNotice::mtext_notice)
      .field("mf_shake", &LockedDriveNotice::mf_shake)
      .field("_refused", &LockedDriveNotice::_refused)
      .op("Refused", &LockedDriveNotice::Refused)
      .op("HideNotice", &LockedDriveNotice::HideNotice);
}

std::string LockedDriveNotice::reasonFor(const std::string& vehicleName) {
  if (game::vehicleMayStart(vehicleName)) return {};
  // The unlock is looked up by car number, so the name is first turned back into its number. A
  // locked name with no entry gives the empty string, which Refused treats like an unlocked
  // vehicle.
  for (int carNumber = 1; carNumber <= vehicles::kCount; ++carNumber)
    if (vehicles::nameOf(carNumber) == vehicleName)
      if (const vehicle_unlocks::Unlock* u = vehicle_unlocks::find(carNumber))
        return "Drive " + rl::fmt::text(u->km) + " km to unlock";
  return {};
}

void LockedDriveNotice::start() {
  HideNotice();
  if (mg_driveButton) m_rest = mg_driveButton->transform().localPosition();
}

void LockedDriveNotice::Refused() {
  // StartGame starts "Car01" when nothing was recorded: never refused.
  const std::string reason = reasonFor(StaticVariables::sv_carSelected.value_or("Car01"));
  if (reason.empty()) return;
  if (mtext_notice) {
    if (auto* t = mtext_notice->getComponent<rl::ScreenText>()) t->setText(reason);
    else if (auto* l = mtext_notice->getComponent<rl::Label>()) l->setText(reason);
  }
  if (mg_notice) mg_notice->setActive(true);
  // Without this a second press 2 s after the first would have its notice hidden after 0.5 s, by
  // the first press's timer.
  cancelInvoke("HideNotice");
  invoke("HideNotice", kShownSeconds);
  if (mg_driveButton) {
    // A punch returns to where the button stands: a swing to the side and back, settling.
    // Pressed again while it swings, it starts again from where it stands.
    rl::Tween::stopByName(*mg_driveButton, "DriveRefused");
    // A swing stopped midway leaves the button off its place; starting from rest keeps repeated
    // presses from shifting it.
    mg_driveButton->transform().setLocalPosition(m_rest);
    rl::TweenArgs a;
    a.x = m_rest.x + mf_shake;
    a.time = 0.6f;
    a.ease = rl::EaseType::Punch;
    a.isLocal = true;
    a.name = "DriveRefused";
    rl::Tween::moveTo(*mg_driveButton, a);
  }
  if (_refused) rl::AudioSource::playClipAtPoint(_refused, gameObject().transform().position());
}

void LockedDriveNotice::HideNotice() {
  if (mg_notice) mg_notice->setActive(false);
}
