// The gate line under the countdown names the gate ahead of the running level.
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

}  // namespace
}  // namespace rl::test
