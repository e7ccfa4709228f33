#include "frontend/settings.h"

#include <string>

#include "platform/prefs.h"
#include "state/setting_keys.h"

void Settings::reflect(rl::ClassBuilder<Settings>& c) {
  c.field("AmbientSound", &Settings::AmbientSound)
      .field("Shaft", &Settings::Shaft)
      .field("amplifyColor", &Settings::amplifyColor)
      .field("resolutionDrop", &Settings::resolutionDrop)
      .field("qualityDrop", &Settings::qualityDrop)
      .op("Set_Shaft", &Settings::Set_Shaft)
      .op("Set_AmplifyColor", &Settings::Set_AmplifyColor)
      .op("SetQualityLevel", &Settings::SetQualityLevel)
      .op("SetResolution", &Settings::SetResolution);
}

void Settings::restoreSwitch(const rl::Ref<rl::Toggle>& control, const std::string& key) {
  if (!control) {
    rl::Debug::logError(*this, std::string("no switch for \"") + key + "\"");
    return;
  }
  control->setIsOn(rl::Prefs::getInt(key) == SettingKeys::switchOn);
}

void Settings::restoreList(const rl::Ref<rl::Dropdown>& control, const std::string& key) {
  if (!control) {
    rl::Debug::logError(*this, std::string("no list for \"") + key + "\"");
    return;
  }
  control->setValue(rl::Prefs::getInt(key));
}

// Setting a control raises its change notification when the value differs,
// so whatever the scene binds to it runs as for a change by the player.
void Settings::start() {
  restoreSwitch(AmbientSound, SettingKeys::ambientSound);
  restoreSwitch(Shaft, SettingKeys::shaft);
  restoreSwitch(amplifyColor, SettingKeys::amplifyColor);
  restoreList(qualityDrop, SettingKeys::quality);
  restoreList(resolutionDrop, SettingKeys::resolution);
}

void Settings::storeAtEndOfFrame(const rl::Ref<rl::Toggle>& control, const std::string& key) {
  if (!control) {
    rl::Debug::logError(*this, std::string("no switch for \"") + key + "\"");
    return;
  }
  m_pending.push_back({key, control});
  startRoutine(StoreSwitch(), "StoreSwitch");
}

void Settings::Set_Shaft() { storeAtEndOfFrame(Shaft, SettingKeys::shaft); }
void Settings::Set_AmplifyColor() { storeAtEndOfFrame(amplifyColor, SettingKeys::amplifyColor); }

// The switch is read when the frame ends, so several changes in one frame
// store the final state.
rl::Routine Settings::StoreSwitch() {
  co_await rl::WaitForEndOfFrame{};
  storePending();
}

void Settings::storePending() {
  std::vector<PendingSwitch> pending;
  pending.swap(m_pending);
  for (const PendingSwitch& p : pending)
    if (p.control) rl::Prefs::setInt(p.key, p.control->isOn() ? SettingKeys::switchOn : SettingKeys::switchOff);
}

// Hiding the panel in the frame of a change stops the waiting routine; the
// change is stored now instead of lost.
void Settings::onDisable() { storePending(); }

void Settings::SetQualityLevel() {
  if (!qualityDrop) {
    rl::Debug::logError(*this, "qualityDrop is not set");
    return;
  }
  const int index = qualityDrop->value();
  rl::Prefs::setInt(SettingKeys::quality, index);
  rl::QualitySettings::setLevel(index);
}

void Settings::applyStoredQuality() {
  if (rl::Prefs::hasKey(SettingKeys::quality)) rl::QualitySettings::setLevel(rl::Prefs::getInt(SettingKeys::quality));
}

void Settings::SetResolution() {
  if (!resolutionDrop) {
    rl::Debug::logError(*this, "resolutionDrop is not set");
    return;
  }
  rl::Prefs::setInt(SettingKeys::resolution, resolutionDrop->value());
}
