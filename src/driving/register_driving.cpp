/*
 * Ties the driving behaviours to the string names under which they are registered, with one
 * registration call per class. The function keeps no state of its own and creates no component; it
 * only makes the types known to the engine. Each registration needs the full class definition,
 * which is why every class has its header included here.
 */
#include "driving/board_caption.h"
#include "driving/check_point_detector.h"
#include "driving/check_point_manager.h"
#include "driving/checkpoint_trig.h"
#include "driving/chosen_vehicle.h"
#include "driving/countdown_alarm.h"
#include "driving/daimond_trig.h"
#include "driving/forced_reset.h"
#include "driving/game_manager.h"
#include "driving/gate_counter.h"
#include "driving/guide_arrow_hint.h"
#include "driving/guide_distance.h"
#include "driving/level_detector.h"
#include "driving/level_lock_manager.h"
#include "driving/level_manager.h"
#include "driving/result_camera.h"
#include "driving/ring_gate_guide.h"
#include "driving/result_panel.h"
#include "driving/run_clock.h"
#include "driving/run_clock_text.h"
#include "driving/save_point.h"
#include "driving/set_level_objectives.h"
#include "driving/stunt_complete.h"
#include "driving/stunt_level_fail.h"
#include "driving/timer.h"
#include "driving/register_driving.h"
#include "platform/engine.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerDrivingClasses() {
  // The string is separate from the C++ type. A class can be renamed in code while its string
  // stays, but changing a string cuts off scene data that still carries the old one.
  rl::registerClass<BoardCaption>("BoardCaption");
  rl::registerClass<GameManager>("GameManager");
  rl::registerClass<LevelLockManager>("LevelLockManager");
  rl::registerClass<CheckPointManager>("CheckPointManager");
  rl::registerClass<CheckPointDetector>("CheckPointDetector");
  rl::registerClass<CheckpointTrig>("CheckpointTrig");
  rl::registerClass<LevelDetector>("LevelDetector");
  rl::registerClass<SetLevelObjectives>("SetLevelObjectives");
  rl::registerClass<LevelManager>("LevelManager");
  rl::registerClass<StuntComplete>("StuntComplete");
  rl::registerClass<StuntLevelFail>("StuntLevelFail");
  rl::registerClass<SavePoint>("SavePoint");
  rl::registerClass<DaimondTrig>("DaimondTrig");
  rl::registerClass<Timer>("Timer");
  rl::registerClass<ForcedReset>("ForcedReset");
  rl::registerClass<ChosenVehicle>("ChosenVehicle");
  rl::registerClass<GuideArrowHint>("GuideArrowHint");
  // The result page and the clock text find this one at run time through its static reference, so
  // their places in this list do not matter to each other.
  rl::registerClass<RunClock>("RunClock");
  rl::registerClass<ResultPanel>("ResultPanel");
  rl::registerClass<ResultCamera>("ResultCamera");
  rl::registerClass<GateCounter>("GateCounter");
  rl::registerClass<CountdownAlarm>("CountdownAlarm");
  rl::registerClass<RunClockText>("RunClockText");
  rl::registerClass<GuideDistance>("GuideDistance");
  // Finds its gates by their CheckpointTrig component, so a ring needs both classes registered.
  rl::registerClass<RingGateGuide>("RingGateGuide");
}

}  // namespace game
