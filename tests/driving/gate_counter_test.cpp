// The level's clock: the gate line under the countdown names the gate ahead of
// the running level, and the countdown turns to the alarm colour for its last seconds.
#include "driving/countdown_alarm.h"
#include "driving/driving_fixture.h"
#include "driving/gate_counter.h"

namespace rl::test {
namespace {

class GateLine : public DrivingTest {};

TEST_F(GateLine, NamesTheGateAheadOfTheLevelsNeededCount) {
  EXPECT_EQ(GateCounter::Text(0, 0), "") << "no level, no line";
  load(3);
  GameObject* g = world.createObject("GateCount");
  ScreenText* text = g->addComponent<ScreenText>();
  g->addComponent<GateCounter>();
  startLevel();
  frames(1);
  EXPECT_EQ(text->text(), "GATE 1 / 3");
  passGate(1);
  frames(1);
  EXPECT_EQ(text->text(), "GATE 2 / 3");
  passGate(2);
  frames(1);
  EXPECT_EQ(text->text(), "GATE 3 / 3");
  passGate(3);  // the win
  frames(1);
  EXPECT_EQ(text->text(), "GATE 3 / 3") << "never past the last";
  manager().RetryTimer();
  frames(1);
  EXPECT_EQ(text->text(), "GATE 1 / 3") << "a retry starts from the first gate";
}

TEST_F(GateLine, TheCountdownShowsTheAlarmForItsLastTenSeconds) {
  load(3);
  GameObject* text = object("TimerText");  // hidden with its group until a level runs
  ASSERT_TRUE(text);
  ScreenText& countdown = *text->getComponent<ScreenText>();
  CountdownAlarm* alarm = text->addComponent<CountdownAlarm>();
  const Color calm = countdown.color();
  startLevel();
  frames(50 * static_cast<int>(DrivingScene::kLevelTime - 11), 0.02f);
  EXPECT_EQ(countdown.color(), calm);
  frames(100, 0.02f);
  EXPECT_EQ(countdown.color(), alarm->alarmColor);
  manager().RetryTimer();
  frames(1);
  EXPECT_EQ(countdown.color(), calm) << "a retry has the full time again";
}

}  // namespace
}  // namespace rl::test
