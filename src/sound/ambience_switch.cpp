/*
 * Scales a set of looping sources by one shared level that eases between 0 and 1. start records
 * each source's full volume before update first scales it, and from then on update takes its
 * target from the switch or the stored key.
 */
#include "sound/ambience_switch.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs.h"
#include "state/setting_keys.h"

using namespace rl;

namespace {
constexpr float kFadeSeconds = 0.6f;
}  // namespace

bool AmbienceSwitch::storedOn() const { return Prefs::getInt(SettingKeys::ambientSound) == SettingKeys::switchOn; }

bool AmbienceSwitch::switchShows() const {
  const Toggle* s = mscript_switch.get();
  if (!s || !s->isActiveAndEnabled() || !s->seen()) return false;
  const Rect r = s->screenRect();
  return r.x < static_cast<float>(Screen::width()) && r.x + r.width > 0 && r.y < static_cast<float>(Screen::height()) &&
         r.y + r.height > 0;
}

void AmbienceSwitch::start() {
  m_full.clear();
  // An empty slot still gets an entry, so m_full and msources keep matching indices.
  for (const Ref<AudioSource>& s : msources) m_full.push_back(s ? s->volume() : 0.0f);
  m_stored = storedOn();
  m_showed = switchShows();
  mb_on = m_showed ? mscript_switch->isOn() : m_stored;
  m_level = mb_on ? 1.0f : 0.0f;
  // m_level already sits at its target, so this sets the volumes without a fade.
  update();
}

void AmbienceSwitch::update() {
  const bool shows = switchShows();
  // The key can only have changed while the panel was up: read it again when it goes.
  if (m_showed && !shows) m_stored = storedOn();
  m_showed = shows;
  mb_on = shows ? mscript_switch->isOn() : m_stored;
  const float dt = Time::unscaledDeltaTime();
  const float target = mb_on ? 1.0f : 0.0f;
  // A frame of 0.15 s moves the level by 0.25; min and max stop it at the target.
  m_level = target > m_level ? std::min(target, m_level + dt / kFadeSeconds) : std::max(target, m_level - dt / kFadeSeconds);
  for (size_t i = 0; i < msources.size() && i < m_full.size(); ++i)
    if (AudioSource* s = msources[i].get()) s->setVolume(m_full[i] * m_level);
}

void AmbienceSwitch::reflect(ClassBuilder<AmbienceSwitch>& c) {
  c.field("msources", &AmbienceSwitch::msources)
      .field("mscript_switch", &AmbienceSwitch::mscript_switch)
      .field("mb_on", &AmbienceSwitch::mb_on);
}
