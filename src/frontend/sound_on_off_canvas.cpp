/*
 * Keeps the listener volume and two indicator objects in step with the stored "Sound" text. On
 * waking it seeds the preference if needed and then applies it; a press of the button reads the
 * stored text again and flips it.
 */
#include "frontend/sound_on_off_canvas.h"

#include "platform/audio.h"
#include "platform/prefs.h"

void SoundOnOffCanvas::reflect(rl::ClassBuilder<SoundOnOffCanvas>& c) {
  c.field("onTexture", &SoundOnOffCanvas::onTexture)
      .field("OffTexture", &SoundOnOffCanvas::OffTexture)
      .op("FirstTimeSoundOn", &SoundOnOffCanvas::FirstTimeSoundOn)
      .op("CheckSound", &SoundOnOffCanvas::CheckSound)
      .op("SwitchSound", &SoundOnOffCanvas::SwitchSound)
      .op("Musicon", &SoundOnOffCanvas::Musicon);
}

void SoundOnOffCanvas::awake() {
  // Must come before CheckSound: with nothing stored yet, "Sound" reads as "" and CheckSound would
  // mute the game.
  FirstTimeSoundOn();
  CheckSound();
}

// Only the exact text "On" means on; a missing key reads as "".
bool SoundOnOffCanvas::storedOn() { return rl::Prefs::getString("Sound") == "On"; }

// The two objects are handled apart, so when one is missing the other still follows the state.
void SoundOnOffCanvas::showIndicator(bool on) {
  if (!onTexture || !OffTexture) rl::Debug::logError(*this, "onTexture and OffTexture must both be set");
  if (OffTexture) OffTexture->setActive(!on);
  if (onTexture) onTexture->setActive(on);
}

void SoundOnOffCanvas::FirstTimeSoundOn() {
  if (rl::Prefs::getInt("OneTimeSoundCheck") != 0) return;
  rl::Debug::log("SoundOn");
  rl::Prefs::setString("Sound", "On");
  // This mark makes the seeding happen once; later launches keep a stored "Off".
  rl::Prefs::setInt("OneTimeSoundCheck", 1);
  rl::AudioListener::setVolume(1);
}

void SoundOnOffCanvas::CheckSound() {
  const bool on = storedOn();
  rl::AudioListener::setVolume(on ? 1.0f : 0.0f);
  showIndicator(on);
}

// The stored text decides, not the current volume: "Off", "" or any other text turns to "On", and
// only "On" turns to "Off".
void SoundOnOffCanvas::SwitchSound() {
  if (!storedOn()) {
    showIndicator(true);
    rl::Debug::log("On");
    rl::Prefs::setString("Sound", "On");
    rl::AudioListener::setVolume(1);
  } else {
    rl::AudioListener::setVolume(0);
    showIndicator(false);
    rl::Prefs::setString("Sound", "Off");
    rl::Debug::log("Off");
  }
}

void SoundOnOffCanvas::Musicon() { SwitchSound(); }
