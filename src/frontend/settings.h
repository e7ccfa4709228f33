// Backs the settings panel: restores its switches (ambient sound, light
// shafts, colour grading) and lists (resolution, quality) from the
// preference store on the first frame and stores each change but the
// ambient sound's, whose key is only read here.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/gui.h"

class Settings : public rl::Component {
 public:
  rl::Ref<rl::Toggle> AmbientSound;
  rl::Ref<rl::Toggle> Shaft;
  rl::Ref<rl::Toggle> amplifyColor;
  rl::Ref<rl::Dropdown> resolutionDrop;
  rl::Ref<rl::Dropdown> qualityDrop;

  void start() override;
  void onDisable() override;

  void Set_Shaft();
  void Set_AmplifyColor();
  void SetQualityLevel();
  void SetResolution();

  // The engine starts every run at its own default level; a level the
  // player chose is applied before the first scene loads, so every scene
  // (not only the one with this panel) draws at it. Nothing stored keeps
  // the default.
  static void applyStoredQuality();

  static void reflect(rl::ClassBuilder<Settings>& c);

 private:
  struct PendingSwitch {
    std::string key;
    rl::Ref<rl::Toggle> control;
  };
  void restoreSwitch(const rl::Ref<rl::Toggle>& control, const std::string& key);
  void restoreList(const rl::Ref<rl::Dropdown>& control, const std::string& key);
  void storeAtEndOfFrame(const rl::Ref<rl::Toggle>& control, const std::string& key);
  rl::Routine StoreSwitch();
  void storePending();
  std::vector<PendingSwitch> m_pending;
};
