// The registry of the one-shot clips several scenes play, placed in each scene that
// needs it and reached only through the registered instance _instance.
#pragma once

#include "platform/audio.h"
#include "platform/engine.h"

class SoundsManager : public rl::Component {
 public:
  static inline rl::Ref<SoundsManager> _instance;

  rl::AudioClip _afterStart;
  rl::AudioClip _checkPoint;
  rl::AudioClip _diamond;
  rl::AudioClip _levelWin;
  rl::AudioClip _levelFail;
  rl::AudioClip _hitSound;

  // Plays one clip of the registered instance once at the world origin;
  // false (nothing played) when no instance is registered, so the caller
  // can end its operation at that step.
  static bool PlayAtOrigin(rl::AudioClip SoundsManager::*clip);

  void onEnable() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<SoundsManager>& c);
};
