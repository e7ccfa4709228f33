/*
 * Applies the stored sound setting in awake, then in start gives each menu element its own delayed
 * spring tween from off its place.
 */
#include "uianim/menuanim.h"

#include <string>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "state/setting_keys.h"

void menuanim::reflect(rl::ClassBuilder<menuanim>& c) {
  c.field("title", &menuanim::title).field("Play", &menuanim::Play).field("sound", &menuanim::sound).field("more", &menuanim::more);
}

void menuanim::awake() {
  // Must come before the read below: a missing key reads as "", which would mute the first launch.
  if (!rl::Prefs::hasKey(SettingKeys::sound)) rl::Prefs::setString(SettingKeys::sound, SettingKeys::soundOn);
  rl::AudioListener::setVolume(rl::Prefs::getString(SettingKeys::sound) == SettingKeys::soundOn ? 1.0f : 0.0f);
}

void menuanim::start() {
  struct Drop {
    const char* field;
    rl::Ref<rl::GameObject> object;
    float fromY;
    float delay;
  };
  // The delays set the order of entry, not the rows: title, Play, more, sound.
  const Drop drops[] = {
      {"title", title, kTitleFromY, 0.05f},
      {"Play", Play, kButtonsFromY, 0.2f},
      {"sound", sound, kButtonsFromY, 0.5f},
      {"more", more, kButtonsFromY, 0.35f},
  };
  // An empty reference is logged and skipped, so the other elements still enter.
  for (const Drop& d : drops) {
    if (!d.object) {
      rl::Debug::logError(*this, std::string("field '") + d.field + "' is not set");
      continue;
    }
    rl::Tween::moveFrom(*d.object, {.y = d.fromY, .time = 1, .delay = d.delay, .ease = rl::EaseType::Spring});
  }
}
