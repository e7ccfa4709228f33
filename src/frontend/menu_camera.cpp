/*
 * The name is tested once, in start, and the match is case-sensitive.
 */
#include "frontend/menu_camera.h"

void MenuCamera::start() {
  if (rl::SceneManager::activeSceneName().find(kGarageFragment) != std::string::npos) gameObject().setActive(false);
}
