// The ghost: a see-through copy of a vehicle driving a recorded run beside the player, from the
// start of each try of the level, step for step with the player's own clock. It has no
// collider, so it hits nothing and triggers nothing (no gate, diamond, save point or finish).
// It drives the run being watched (a replay or a shared address) or else the level's best
// run, unless the player turned ghosts off ("HideGhosts" 1). A run this build cannot show
// is named on the screen instead.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ghost/level_run.h"
#include "ghost/run_record.h"
#include "platform/engine.h"
#include "platform/gui.h"

class RunGhost : public rl::Component {
 public:
  static inline rl::Ref<RunGhost> mscript_ghost;
  static constexpr const char* kHideKey = "HideGhosts";
  // The player asked to race the best run (the result page): the next try shows its ghost
  // whatever the switch says.
  static inline bool raceAsked = false;

  std::vector<rl::Ref<rl::GameObject>> mg_ghostArray;  // one see-through copy per vehicle, in menu order
  rl::Ref<rl::GameObject> mg_notice;                   // shown while a run that cannot be shown is named
  rl::Ref<rl::ScreenText> mtext_notice;                // the line that names it
  float mf_noticeSeconds = 6;

  // The ghost on the road, and its step in the run (empty before a try or with none to race).
  rl::GameObject* ghostObject() const { return m_object.get(); }
  const std::optional<ghost::Run>& run() const { return m_run; }
  int32_t runStep() const { return m_step; }
  bool finished() const { return m_finished; }

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void update() override;

  static void reflect(rl::ClassBuilder<RunGhost>& c);

 private:
  void begin();
  void place();
  void remove();
  void notice(const std::string& text);
  void showNotice(bool shown);

  ghost::LevelRunWatch m_watch;
  std::optional<ghost::Run> m_run;
  rl::Ref<rl::GameObject> m_object;
  int32_t m_step = 0;
  bool m_finished = false;
  float m_noticeLeft = 0;
};
