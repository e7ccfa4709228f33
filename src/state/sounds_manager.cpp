/*
 * Makes one set of shared clips reachable without a scene reference: enabling the component
 * registers it, disabling it unregisters it.
 */
#include "state/sounds_manager.h"

// The member pointer names the clip, as in &SoundsManager::_diamond, and is resolved against the
// instance registered at the time of the call.
bool SoundsManager::PlayAtOrigin(rl::AudioClip SoundsManager::*clip) {
  if (!_instance) return false;
  rl::AudioSource::playClipAtPoint((*_instance).*clip, rl::Vec3(0, 0, 0));
  return true;
}

void SoundsManager::onEnable() {
  registerInstance(_instance, this);
}

void SoundsManager::onDisable() {
  unregisterInstance(_instance);
}

void SoundsManager::reflect(rl::ClassBuilder<SoundsManager>& c) {
  c.field("_afterStart", &SoundsManager::_afterStart)
      .field("_checkPoint", &SoundsManager::_checkPoint)
      .field("_diamond", &SoundsManager::_diamond)
      .field("_levelWin", &SoundsManager::_levelWin)
      .field("_levelFail", &SoundsManager::_levelFail)
      .field("_hitSound", &SoundsManager::_hitSound);
}
