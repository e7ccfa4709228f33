// The follow camera: the point behind the target along the smoothed heading,
// the easing gain, and the showcase flag that lets it move.
#include "controls/in_camera.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

class FollowCamera : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    car = world.createObject("Car");
    car->transform().setPosition({0, 0, 10});
    cam = make<InCamera>("Camera");
    cam->target = &car->transform();
  }
  Vec3 camPos() const { return cam->transform().position(); }
  GameObject* car = nullptr;
  InCamera* cam = nullptr;
};

TEST_F(FollowCamera, StaysPutUntilTheShowcaseHasStarted) {
  frames(10);
  EXPECT_EQ(camPos(), Vec3(0));
  EXPECT_NE(cam->yVelocity, 2) << "the heading smoothing runs all the same";
}

TEST_F(FollowCamera, CoversAQuarterOfTheWayEachFrameAtTheDefaultSmoothing) {
  StaticVariables::sv_cameraInPosi = true;
  cam->yVelocity = 0;  // same heading as the car: nothing to turn
  frame();
  // 5 behind the car is z = 5; 3 x 1/60 x 5 = 0.25 of the way.
  EXPECT_NEAR(camPos().z, 1.25f, 1e-5);
  frame();
  EXPECT_NEAR(camPos().z, 1.25f + 0.25f * 3.75f, 1e-5);
  EXPECT_NEAR(camPos().x, 0, 1e-6);
}

TEST_F(FollowCamera, ThePointBehindLiesAlongTheSmoothedHeading) {
  StaticVariables::sv_cameraInPosi = true;
  car->transform().setEulerAngles({0, 90, 0});
  cam->transform().setEulerAngles({0, 90, 0});
  cam->yVelocity = 0;
  frame();
  // Heading 90: "behind" the car is -x, at (-5, 0, 10); a quarter of the way.
  EXPECT_NEAR(camPos().x, -1.25f, 1e-4);
  EXPECT_NEAR(camPos().z, 2.5f, 1e-4);
  EXPECT_NEAR(cam->transform().eulerAngles().y, 90, 1e-3) << "the camera's own rotation is left alone";
}

TEST_F(FollowCamera, TheHeadingTurnsOnlyPartwayAndKeepsItsRate) {
  StaticVariables::sv_cameraInPosi = true;
  car->transform().setEulerAngles({0, 90, 0});
  cam->yVelocity = 0;
  frame();
  // The smoothed heading is a little past 0 towards 90: slightly to -x.
  EXPECT_LT(camPos().x, 0);
  EXPECT_GT(camPos().x, -0.1f);
  EXPECT_GT(cam->yVelocity, 0);
}

TEST_F(FollowCamera, WithoutATargetNothingHappens) {
  StaticVariables::sv_cameraInPosi = true;
  cam->target = nullptr;
  frames(3);
  EXPECT_EQ(camPos(), Vec3(0));
  EXPECT_EQ(cam->yVelocity, 2);
}

}  // namespace
}  // namespace rl::test
