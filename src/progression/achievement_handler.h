// Keeps the running total of kilometres of a driving scene and awards the
// distance, diamond and level achievements. One per open world and stunt
// scene; the pause button, diamonds and the stunt manager reach it through
// mscript_achievements.
#pragma once

#include "platform/engine.h"

class AchievementHandler : public rl::Component {
 public:
  float mf_achvDist = 0;       // running total, km
  float mf_checkDist = 0;      // stored total as read on the first frame, km
  float mf_checkScore = 0;     // stored diamond score as read on the first frame
  float mf_distTravelled = 0;  // kept for scene data; nothing uses it
  static inline rl::Ref<AchievementHandler> mscript_achievements;

  // Awards every achievement the stored progress earns (first frame).
  void CheckCompletion();
  // Awards at most one distance achievement from the running total.
  void CheckAchievements();
  // Awards at most one diamond achievement for the stored diamond score.
  void DaimondAchievements(float _daimondScore);
  // Announces the game complete when the last level is won the first time.
  void CompletedAllLevels();
  // Adds `dist` metres to the running total.
  void DistanceDriven(float dist);
  // Stores the running total (the pause button).
  void addToPrefs();

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void lateUpdate() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  // While the total grows it is stored at least this often (game time, s) and whenever it is
  // this far (km) past the stored one, so that a killed game loses little of a drive.
  static constexpr float kStoreEverySeconds = 10.0f;
  static constexpr float kStoreEveryKm = 0.1f;

  static void reflect(rl::ClassBuilder<AchievementHandler>& c);

 private:
  bool allDistanceAwardsHeld() const;
  void storeIfLoaded();

  // What float addition of small steps to a large total would drop, km.
  double m_carry = 0;
  // The running total holds the stored total (first frame done).
  bool m_loaded = false;
  // The total as last stored, and the game time the running total has been ahead of it.
  float m_storedDist = 0;
  float m_unstoredFor = 0;
};
