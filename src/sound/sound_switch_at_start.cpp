#include "sound/sound_switch_at_start.h"

#include "platform/audio.h"
#include "platform/prefs.h"
#include "state/setting_keys.h"

void SoundSwitchAtStart::awake() {
  // Frame 0 is before the process's first frame: this scene is where the run began.
  if (rl::Time::frameCount() > 1) return;
  const bool on = !rl::Prefs::hasKey(SettingKeys::sound) || rl::Prefs::getString(SettingKeys::sound) == SettingKeys::soundOn;
  rl::AudioListener::setVolume(on ? 1.0f : 0.0f);
}
