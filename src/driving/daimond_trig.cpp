/*
 * Spins a diamond and, on the player's first successful contact, runs sound, score, sparkle and
 * removal in that order.
 */
#include "driving/daimond_trig.h"

#include "driving/game_manager.h"
#include "state/sounds_manager.h"

void DaimondTrig::reflect(rl::ClassBuilder<DaimondTrig>& c) {
  c.field("mg_effectPrefab", &DaimondTrig::mg_effectPrefab);
}

void DaimondTrig::start() {
  rl::GameObject* effect = rl::Resources::tryLoad("DaimondEffect");
  // An object that is not a template is refused; the pickup then still scores, without a sparkle.
  mg_effectPrefab = effect && effect->isTemplate() ? effect : nullptr;
}

// 80 degrees per second of scaled time about its own up axis.
void DaimondTrig::update() { transform().rotate(rl::Vec3(0, 1, 0), 80.0f * rl::Time::deltaTime(), rl::Space::Self); }

void DaimondTrig::onTriggerEnter(rl::Collider& other) {
  if (m_taken || !other.compareTag("Player")) return;
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_diamond)) return;
  if (!GameManager::mstatic_gameManager) return;
  GameManager::mstatic_gameManager->DaimondScore();
  // Set only after scoring, so a contact that returned early can be followed by one that scores.
  m_taken = true;
  if (mg_effectPrefab) {
    // The identity rotation keeps the diamond's current spin out of the sparkle.
    rl::instantiate(*mg_effectPrefab, transform().position(), rl::math::identity());
  } else {
    rl::Debug::logError(*this, "the template \"DaimondEffect\" is missing");
  }
  rl::destroy(&gameObject());
}
