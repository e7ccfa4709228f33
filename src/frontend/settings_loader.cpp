/*
 * Settles mainCamera once at start: a camera set by the scene is kept, otherwise one is looked up
 * by tag.
 */
#include "frontend/settings_loader.h"


void SettingsLoader::reflect(rl::ClassBuilder<SettingsLoader>& c) { c.field("mainCamera", &SettingsLoader::mainCamera); }

void SettingsLoader::start() {
  if (mainCamera) return;
  rl::GameObject* tagged = rl::GameObject::findWithTag("MainCamera");
  // A tagged object without a camera also ends in the error below.
  mainCamera = tagged ? tagged->getComponent<rl::Camera>() : nullptr;
  if (!mainCamera) rl::Debug::logError(*this, "no camera on an object tagged \"MainCamera\"");
}
