/*
 * Keeps the listener volume, the two indicator objects and the stored choice in step. On awake the
 * first-launch default is written before the stored value is read, so a fresh store already reads
 * as on. After that the store is the only state: a switch flips whatever it holds, and no copy is
 * kept in the component.
 */
#include "frontend/sound_on_off_canvas.h"

#include "platform/audio.h"
#include "platform/prefs.h"
#include "state/setting_keys.h"

void SoundOnOffCanvas::reflect(rl::ClassBuilder<SoundOnOffCanvas>& c) {
  c.field("onTexture", &SoundOnOffCanvas::onTexture)
      .field("OffTexture", &SoundOnOffCanvas::OffTexture)
      .op("FirstTimeSoundOn", &SoundOnOffCanvas::FirstTimeSoundOn)
      .op("CheckSound", &SoundOnOffCanvas::CheckSound)
      .op("SwitchSound", &SoundOnOffCanvas::SwitchSound)
      .op("Musicon", &SoundOnOffCanvas::Musicon);
}

void SoundOnOffCanvas::awake() {
  FirstTimeSoundOn();
  CheckSound();
}

// Any text other than soundOn counts as off.
bool SoundOnOffCanvas::storedOn() { return rl::Prefs::getString(SettingKeys::sound) == SettingKeys::soundOn; }

void SoundOnOffCanvas::showIndicator(bool on) {
  // With one object unset the error is logged and the other is still switched.
  if (!onTexture || !OffTexture) rl::Debug::logError(*this, "onTexture and OffTexture must both be set");
  if (OffTexture) OffTexture->setActive(!on);
  if (onTexture) onTexture->setActive(on);
}

void SoundOnOffCanvas::FirstTimeSoundOn() {
  // The flag is kept apart from the choice, so sound switched off stays off at the next launch.
  if (rl::Prefs::getInt(SettingKeys::soundChecked) != 0) return;
  rl::Debug::log("SoundOn");
  rl::Prefs::setString(SettingKeys::sound, SettingKeys::soundOn);
  rl::Prefs::setInt(SettingKeys::soundChecked, 1);
  rl::AudioListener::setVolume(1);
}

void SoundOnOffCanvas::CheckSound() {
  const bool on = storedOn();
  rl::AudioListener::setVolume(on ? 1.0f : 0.0f);
  showIndicator(on);
}

void SoundOnOffCanvas::SwitchSound() {
  if (!storedOn()) {
    showIndicator(true);
    rl::Debug::log("On");
    rl::Prefs::setString(SettingKeys::sound, SettingKeys::soundOn);
    rl::AudioListener::setVolume(1);
  } else {
    rl::AudioListener::setVolume(0);
    showIndicator(false);
    rl::Prefs::setString(SettingKeys::sound, SettingKeys::soundOff);
    rl::Debug::log("Off");
  }
}

void SoundOnOffCanvas::Musicon() { SwitchSound(); }
