/*
 * Picks the unlocked line or the distance hint for a car number and writes it to one screen text.
 * TextChange goes by the stored flag; showUnlocked then writes at once, while a hint passes
 * through _levelDescriptionText to After. Both routes set the anchor, so the previous car's does
 * not linger.
 */
#include "progression/unlock_text.h"

#include "platform/prefs.h"
#include "progression/vehicle_unlocks.h"
#include "state/missing_reference.h"

void UnlockText::reflect(rl::ClassBuilder<UnlockText>& c) {
  c.field("_levelDescriptionText", &UnlockText::_levelDescriptionText)
      .field("_levelDescription", &UnlockText::_levelDescription)
      .op("TextChange", &UnlockText::TextChange)
      .op("After", &UnlockText::After);
}

void UnlockText::onEnable() {
  registerInstance(mscript_lockText, this);
  TextChange(1);
}

void UnlockText::onDisable() {
  unregisterInstance(mscript_lockText);
}

void UnlockText::TextChange(int carNumber) {
  if (carNumber == 1) {
    showUnlocked("CAR UNLOCKED");
    return;
  }
  const vehicle_unlocks::Unlock* u = vehicle_unlocks::find(carNumber);
  // The text and anchor of the car shown before stay.
  if (!u) return;
  if (rl::Prefs::getInt(vehicle_unlocks::key(*u)) == 1) {
    showUnlocked(carNumber == 2 ? "CAR UNLOCKED " : "CAR UNLOCKED");
    return;
  }
  if (_levelDescription) _levelDescription->setAnchor(rl::TextAnchor::MiddleCenter);
  _levelDescriptionText = u->lockText;
  After();
}

void UnlockText::After() {
  if (!requireReference(*this, _levelDescription, "_levelDescription")) return;
  std::string laidOut;
  size_t from = 0;
  for (;;) {
    const size_t dash = _levelDescriptionText.find('-', from);
    laidOut += _levelDescriptionText.substr(from, dash == std::string::npos ? std::string::npos : dash - from);
    // Also follows the last piece: "a-b" becomes "a", newline, "b", newline, and text with no dash
    // is one line.
    laidOut += '\n';
    if (dash == std::string::npos) break;
    from = dash + 1;
  }
  _levelDescription->setText(laidOut);
}

void UnlockText::showUnlocked(const char* text) {
  if (!requireReference(*this, _levelDescription, "_levelDescription")) return;
  _levelDescription->setAnchor(rl::TextAnchor::LowerCenter);
  _levelDescription->setText(text);
}
