/*
 * Checks when coroutine waits and delayed calls resume, measured in frames. The Timed component
 * writes the frame count into its event list at each resume point, so a time such as 0.1 s at 0.01
 * s a frame can be read back as frame 10. Tests change the time scale, stop routines in different
 * ways and compare what was recorded.
 */
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace rl {
namespace {

class Timed : public Component {
 public:
  std::vector<std::string> events;
  int ticks = 0;
  void Tick() { ++ticks; }
  void Once() { events.push_back("once@" + std::to_string(Time::frameCount())); }
  // invoke, invokeRepeating, isInvoking and cancelInvoke look operations up by these strings.
  static void reflect(ClassBuilder<Timed>& c) { c.op("Tick", &Timed::Tick).op("Once", &Timed::Once); }

  Routine waitScaled(float s) {
    // Written before the first wait, so it appears during startRoutine itself, without a frame
    // having run.
    events.push_back("begin");
    co_await WaitForSeconds{s};
    events.push_back("scaled@" + std::to_string(Time::frameCount()));
  }
  Routine waitRealtime(float s) {
    co_await WaitForSecondsRealtime{s};
    events.push_back("real@" + std::to_string(Time::frameCount()));
  }
  // The two waits end in the same frame: one resumes when the next frame updates, the other at
  // that frame's end.
  Routine frameSteps() {
    co_await NextFrame{};
    events.push_back("next@" + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame{};
    events.push_back("eof@" + std::to_string(Time::frameCount()));
  }
};

class RoutineTest : public test::WorldTest {
 protected:
  void SetUp() override {
    registerClass<Timed>("Timed");
    go = world.createObject("Timer");
    t = go->addComponent<Timed>();
  }
  GameObject* go = nullptr;
  Timed* t = nullptr;
};

TEST_F(RoutineTest, ScaledWaitsStopWithTimeScaleZeroRealtimeWaitsDoNot) {
  world.setTimeScale(0);
  t->startRoutine(t->waitScaled(0.1f));
  t->startRoutine(t->waitRealtime(0.1f));
  EXPECT_EQ(t->events, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  frames(20, 0.01f);
  // The realtime wait ends after 0.1 / 0.01 = 10 frames although game time stands still.
  EXPECT_EQ(t->events, (std::vector<std::string>{"begin", "real@10"}));
  world.setTimeScale(1);
  frames(10, 0.01f);
  // None of the 20 paused frames counted, so the scaled wait needs 10 more and ends at frame 30.
  EXPECT_EQ(t->events, (std::vector<std::string>{"begin", "real@10", "scaled@30"}));
}

TEST_F(RoutineTest, FrameWaits) {
  // Brings the frame count to 1, so the routine resumes in frame 2.
  frames(1);
  t->startRoutine(t->frameSteps());
  frames(1);
  EXPECT_EQ(t->events, (std::vector<std::string>{"next@2", "eof@2"}));
}

TEST_F(RoutineTest, StoppedByNameHandleAndDeactivation) {
  t->startRoutine(t->waitScaled(0.05f), "a");
  RoutineHandle h = t->startRoutine(t->waitScaled(0.05f));
  t->startRoutine(t->waitScaled(0.05f));
  t->stopRoutine("a");
  t->stopRoutine(h);
  frames(10, 0.01f);
  // Three routines began and two were stopped, one by name and one by handle. rfind(..., 0) == 0
  // tests for a prefix, so the frame number is ignored.
  EXPECT_EQ(std::count_if(t->events.begin(), t->events.end(), [](auto& e) { return e.rfind("scaled", 0) == 0; }), 1);
  t->events.clear();
  t->startRoutine(t->waitScaled(0.05f));
  go->setActive(false);
  // Reactivating does not revive the routine; its "begin" was recorded before the object was
  // hidden.
  go->setActive(true);
  frames(10, 0.01f);
  EXPECT_EQ(t->events, (std::vector<std::string>{"begin"})) << "deactivation stops the object's routines";
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsFollowScaledTime) {
  t->invoke("Once", 0.05f);
  t->invokeRepeating("Tick", 0.0f, 0.1f);
  EXPECT_TRUE(t->isInvoking("Tick"));
  frames(10, 0.01f);  // 0.1 s
  EXPECT_EQ(t->events, (std::vector<std::string>{"once@5"}));
  EXPECT_EQ(t->ticks, 2);  // at 0 and 0.1
  world.setTimeScale(0);
  frames(50, 0.01f);
  EXPECT_EQ(t->ticks, 2) << "paused game time delays repeating calls";
  world.setTimeScale(1);
  // Cancelled before game time moves on again; otherwise the 0.5 s that follows would add ticks.
  t->cancelInvoke("Tick");
  frames(50, 0.01f);
  EXPECT_EQ(t->ticks, 2);
  EXPECT_FALSE(t->isInvoking("Tick"));
}

TEST_F(RoutineTest, InvokeOfAnUnknownOperationIsHarmless) {
  t->invoke("NoSuchOperation", 0);
  // Gives the zero-delay call time to come due; the test passes if nothing throws or crashes.
  frames(2);
  SUCCEED();
}

}  // namespace
}  // namespace rl
