// The path mover's states and loop modes on a straight L-shaped path of
// length 20, driven at 4 units per second in frames of a quarter second: one
// unit per frame.
#include <gtest/gtest.h>

#include "platform/pathmover.h"
#include "support/world_fixture.h"

namespace rl::test {
namespace {

void expectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Builds the route from child objects, whose creation order is the order of the waypoints: ten
// units along x, then ten along z.
class PathMoverTest : public WorldTest {
 protected:
  void SetUp() override {
    GameObject* route = world.createObject("Route1");
    for (Vec3 p : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)})
      world.createObject("Waypoint", &route->transform())->transform().setPosition(p);
  }
  // The car stands off the route at (-5, 0, -5), so a jump to the first waypoint shows up in its
  // position. Straight legs keep expected positions simple to work out by hand. The mover is
  // returned unstarted, so a test can still change its fields before startMove().
  PathMover* car(PathLoop mode = PathLoop::Once) {
    GameObject* go = world.createObject("TrafficCar");
    go->transform().setPosition(Vec3(-5, 0, -5));
    auto* m = go->addComponent<PathMover>();
    m->pathName = "Route1";
    m->speed = 4;
    m->curved = false;
    m->loopMode = mode;
    return m;
  }
  void quarters(int n) { frames(n, 0.25f); }
  static Vec3 at(PathMover* m) { return m->transform().position(); }
};

TEST_F(PathMoverTest, StartPauseResumeAndStop) {
  PathMover* m = car();
  EXPECT_EQ(m->state(), PathMoverState::Idle);
  quarters(2);
  expectNear(at(m), Vec3(-5, 0, -5));  // idle until started
  m->resume();
  EXPECT_EQ(m->state(), PathMoverState::Idle) << "resume starts nothing";

  ASSERT_TRUE(m->startMove());
  // The jump to the first waypoint happens inside startMove(), before any frame has run.
  expectNear(at(m), Vec3(0, 0, 0));
  quarters(3);
  expectNear(at(m), Vec3(3, 0, 0));
  EXPECT_EQ(m->gameObject().sendMessage("pause"), 1);  // scene data calls it by name
  EXPECT_EQ(m->state(), PathMoverState::Paused);
  quarters(2);
  expectNear(at(m), Vec3(3, 0, 0));
  m->gameObject().sendMessage("resume");
  quarters(1);
  expectNear(at(m), Vec3(4, 0, 0));

  m->stop();
  EXPECT_EQ(m->state(), PathMoverState::Idle);
  quarters(2);
  expectNear(at(m), Vec3(4, 0, 0));  // stopped where it was
  // Pausing an idle mover must not mark it as paused, or the resume that follows would set it
  // going again.
  m->pause();
  m->resume();
  EXPECT_EQ(m->state(), PathMoverState::Idle) << "a stopped mover stays stopped";
  m->startMove();
  expectNear(at(m), Vec3(0, 0, 0));  // a new start begins at the first waypoint
}

TEST_F(PathMoverTest, LoopModes) {
  struct Case {
    PathLoop mode;
    int frames;
    Vec3 position;
    Vec3 forward;
    PathMoverState state;
  };
  // At one unit per frame the frame count is the distance travelled on a path of 20. Loop after 22
  // frames is 2 units into a second lap. PingPong after 22 is 2 units back from the end, after 37
  // it is 20 - 17 = 3 from the start, and after 43 it is 3 units out again. The last two share a
  // position and differ only in the direction they face.
  const Case cases[] = {
      {PathLoop::Once, 5, Vec3(5, 0, 0), Vec3(1, 0, 0), PathMoverState::Moving},
      {PathLoop::Once, 15, Vec3(10, 0, 5), Vec3(0, 0, 1), PathMoverState::Moving},
      {PathLoop::Once, 25, Vec3(10, 0, 10), Vec3(0, 0, 1), PathMoverState::Finished},
      {PathLoop::Loop, 22, Vec3(2, 0, 0), Vec3(1, 0, 0), PathMoverState::Moving},
      {PathLoop::PingPong, 22, Vec3(10, 0, 8), Vec3(0, 0, -1), PathMoverState::Moving},
      {PathLoop::PingPong, 37, Vec3(3, 0, 0), Vec3(-1, 0, 0), PathMoverState::Moving},
      {PathLoop::PingPong, 43, Vec3(3, 0, 0), Vec3(1, 0, 0), PathMoverState::Moving},
  };
  for (const Case& c : cases) {
    PathMover* m = car(c.mode);
    m->startMove();
    quarters(c.frames);
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " after " << c.frames << " frames");
    expectNear(at(m), c.position);
    expectNear(m->transform().forward(), c.forward);
    EXPECT_EQ(m->state(), c.state);
    destroy(&m->gameObject());
    quarters(1);  // let it go before the next case
  }
}

TEST_F(PathMoverTest, ClosedLoopRunsOnFromTheLastWaypointToTheFirst) {
  PathMover* m = car(PathLoop::Loop);
  m->closeLoop = true;
  m->startMove();
  // Closing the loop adds the diagonal from (10, 0, 10) to the origin, about 14.14 units, for a
  // ring of about 34.14.
  const float ring = 20 + std::sqrt(200.0f);
  EXPECT_NEAR(m->pathLength(), ring, 1e-3f);
  quarters(27);  // 7 units past the last waypoint, on the way back to the first
  // The share of the diagonal already covered, 7 / 14.14 or about 0.495, which puts the car near
  // (5.05, 0, 5.05).
  const float back = 7 / std::sqrt(200.0f);
  expectNear(at(m), Vec3(10 - 10 * back, 0, 10 - 10 * back), 1e-3f);
}

TEST_F(PathMoverTest, MoveToPathBeginsWhereTheObjectStandsAndDisabledMoverHolds) {
  PathMover* m = car();
  m->moveToPath = true;
  // With facing switched off the car must keep its starting direction, +z, although its first leg
  // runs diagonally.
  m->faceAlongPath = false;
  m->startMove();
  expectNear(at(m), Vec3(-5, 0, -5));
  // The way from the car to the first waypoint, about 7.07 units, becomes part of the path and
  // counts in its length.
  EXPECT_NEAR(m->pathLength(), std::sqrt(50.0f) + 20, 1e-3f);
  quarters(1);
  m->setEnabled(false);
  const Vec3 held = at(m);
  // An enabled mover would cover three more units in these frames.
  quarters(3);
  expectNear(at(m), held);
  expectNear(m->transform().forward(), Vec3(0, 0, 1));  // facing left alone
}

// One mover goes through four refusals in turn. Each step repairs the previous fault before adding
// the next, so that only one reason for refusal applies at a time.
TEST_F(PathMoverTest, StartWithoutAUsablePathIsRefusedWithAnError) {
  PathMover* m = car();
  m->pathName = "Route9";
  EXPECT_FALSE(m->startMove());
  EXPECT_TRUE(logged("[error] PathMover on 'TrafficCar': no path named 'Route9' in the scene"));
  EXPECT_EQ(m->state(), PathMoverState::Idle);
  // An object without children is found by name but supplies no waypoints, which is reported
  // differently from a missing path.
  world.createObject("Bare");
  m->pathName = "Bare";
  EXPECT_FALSE(m->startMove());
  EXPECT_TRUE(logged("[error] PathMover on 'TrafficCar': path 'Bare' has no waypoints"));
  m->pathName = "Route1";
  m->speed = -3;
  EXPECT_FALSE(m->startMove());
  EXPECT_TRUE(logged("[error] PathMover on 'TrafficCar': speed must be a number of 0 or more"));
  m->pathName.clear();
  m->speed = 3;
  EXPECT_FALSE(m->startMove());
  EXPECT_TRUE(logged("[error] PathMover on 'TrafficCar': no path set"));
}

// The bus takes its path by object reference and starts by itself; the van takes the same path by
// name and waits for a message.
TEST_F(PathMoverTest, SceneDataConfiguresTheMoverAndStartsItOnLoad) {
  world.addScene("Traffic", R"({"objects": [
    {"id": 1, "name": "Route", "children": [
      {"id": 2, "name": "W0", "position": [0, 0, 0]},
      {"id": 3, "name": "W1", "position": [0, 0, 8]}]},
    {"id": 4, "name": "Bus", "components": [{"type": "PathMover", "fields": {
      "path": {"ref": 1}, "speed": 4, "loopMode": "pingPong", "startOnLoad": true}}]},
    {"id": 5, "name": "Van", "components": [{"type": "PathMover", "fields": {
      "pathName": "Route", "speed": 8, "curved": false}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Traffic").error(), "");
  quarters(3);  // started on the first frame, moved in the next two
  GameObject* bus = world.find("Bus");
  auto* van = world.find("Van")->getComponent<PathMover>();
  // Two moving frames of 0.25 s at speed 4 give 2 units; the van's two frames at speed 8 give 4.
  EXPECT_NEAR(bus->transform().position().z, 2, 1e-3f);
  EXPECT_EQ(van->state(), PathMoverState::Idle);
  van->gameObject().sendMessage("startMove");
  quarters(2);
  EXPECT_NEAR(van->transform().position().z, 4, 1e-3f);

  world.addScene("Bad", R"({"objects": [{"id": 1, "name": "Bus", "components": [
      {"type": "PathMover", "fields": {"loopMode": "backAndForth"}}]}]})");
  // An unknown loop mode fails the whole load, and the error names both the field and the rejected
  // value.
  const std::string err = world.loadSceneNow("Bad").error();
  EXPECT_NE(err.find("field 'loopMode'"), std::string::npos) << err;
  EXPECT_NE(err.find("'backAndForth' is not the name of a loop mode"), std::string::npos) << err;
}

}  // namespace
}  // namespace rl::test
