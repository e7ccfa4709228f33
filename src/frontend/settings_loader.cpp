#include "frontend/settings_loader.h"

#include "uianim/scene_refs.h"

void SettingsLoader::reflect(rl::ClassBuilder<SettingsLoader>& c) { c.field("mainCamera", &SettingsLoader::mainCamera); }

void SettingsLoader::start() {
  if (mainCamera) return;
  rl::GameObject* tagged = rl::GameObject::findWithTag("MainCamera");
  mainCamera = tagged ? tagged->getComponent<rl::Camera>() : nullptr;
  if (!mainCamera) game::reportMissing(*this, "no camera on an object tagged \"MainCamera\"");
}
