/*
 * Waits in a routine, so start() returns at once; the scene m_scene is requested after m_delay
 * seconds.
 */
#include "platform/adverts/advert_startup.h"

#include "platform/engine/scene.h"

namespace rl {

void AdvertStartup::start() { startRoutine(handOff(), "handOff"); }

Routine AdvertStartup::handOff() {
  co_await WaitForSeconds(m_delay);
  SceneManager::loadScene(m_scene);
}

void AdvertStartup::reflect(ClassBuilder<AdvertStartup>& c) {
  c.field("scene", &AdvertStartup::m_scene).field("delay", &AdvertStartup::m_delay);
}

}  // namespace rl
