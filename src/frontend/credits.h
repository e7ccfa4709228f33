// The about panel: cross-fades the credits in over the settings panel for a
// few seconds, then swaps them back. Started by the "Btn_About" button
// while the credits are not already showing. The settings panel comes back
// to its own look: screen textures at the shown level, controls opaque.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

class Credits : public rl::Component {
 public:
  static inline rl::Ref<Credits> mscript_abt;

  rl::Ref<rl::GameObject> mg_settings;
  rl::Ref<rl::GameObject> mg_about;

  static constexpr float kShownAlpha = 0.5f;
  static constexpr float kSettingsOutTime = 0.5f;
  static constexpr float kAboutInTime = 1;
  static constexpr float kAboutInDelay = 0.25f;
  static constexpr float kShowSeconds = 5;
  static constexpr float kSettingsBackTime = 1;
  static constexpr float kSettingsBackDelay = 0.5f;
  static constexpr float kAboutOutTime = 0.5f;

  void onEnable() override;
  void start() override;
  void onDisable() override;

  void ShowCredits();
  void Delay();
  void RemoveCredits();

  static void reflect(rl::ClassBuilder<Credits>& c);

 private:
  rl::Routine HideCredits(float delay);
  void fade(const rl::Ref<rl::GameObject>& panel, float alpha, float time, float delay, const char* onComplete = "");
  void stopFades(const rl::Ref<rl::GameObject>& panel);
  void fadeSettingsBack();
  rl::TweenArgs fadeArgs(float time, float delay, const char* onComplete);
  void endShow();
  bool m_showing = false;
  // Each object of the settings panel with the alpha it was designed with.
  std::vector<std::pair<rl::Ref<rl::GameObject>, float>> m_settingsLook;
};
