// Companion of the settings panel: finds the main camera (whose image
// effects the panel's switches act on) when the scene did not set it.
#pragma once

#include "platform/engine.h"
#include "platform/render.h"

class SettingsLoader : public rl::Component {
 public:
  rl::Ref<rl::Camera> mainCamera;

  void start() override;

  static void reflect(rl::ClassBuilder<SettingsLoader>& c);
};
