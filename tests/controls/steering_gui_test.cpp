// The on-screen wheel: layout from the screen, grabbing, turning by the
// finger's angle, limits, return to the middle and drawing.
#include <cmath>

#include "engine/gui/gui_service.h"
#include "engine/gui/picture_catalogue.h"
#include "support/controls_fixture.h"

namespace rl::test {
namespace {

class SteeringWheel : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    world.setScreenSize(1280, 720);
    wheel = make<SteeringGUI>("Wheel");
  }
  // A point at an offset from the wheel's centre, in touch coordinates.
  Vec2 at(float dx, float dy) const { return wheel->wheelCenter + Vec2(dx, dy); }
  // Puts finger 1 on the wheel straight above the centre and holds it.
  void grabAbove() {
    touchDown(1, at(0, 100));
    frame();
    ASSERT_TRUE(wheel->wheelBeingHeld);
  }
  SteeringGUI* wheel = nullptr;
};

TEST_F(SteeringWheel, LayoutFollowsTheScreenWidthAndStaysOnLongScreens) {
  struct Case {
    int w, h;
    float x, y, size;
  };
  const Case cases[] = {
      {1280, 720, 71, 400, 284.4444f},
      {1280, 800, 71, 444.4444f, 284.4444f},
      {800, 480, 44, 266.6667f, 177.7778f},  // 800 / 18 = 44.4: the remainder is dropped
      {1920, 1080, 106, 600, 426.6667f},
      // Longer screens: held to the height, above the bottom edge and clear of the notch.
      {2400, 1080, 133, 594, 453.6f},
      {3200, 1440, 177, 792, 604.8f},
  };
  for (const Case& c : cases) {
    world.setScreenSize(c.w, c.h);
    wheel->setEnabled(false);
    wheel->setEnabled(true);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(wheel->wheelPosition.x, c.x);
    EXPECT_NEAR(wheel->wheelPosition.y, c.y, 1e-3);
    EXPECT_NEAR(wheel->wheelPosition.width, c.size, 1e-3);
    EXPECT_NEAR(wheel->wheelPosition.height, c.size, 1e-3);
    EXPECT_NEAR(wheel->wheelCenter.x, c.x + c.size / 2, 1e-3);
    EXPECT_NEAR(wheel->wheelCenter.y, c.h - c.y - c.size / 2, 1e-3);
  }
  world.setScreenSize(1280, 720);
  wheel->setEnabled(false);
  wheel->setEnabled(true);
  EXPECT_NEAR(wheel->wheelCenter.x, 213.2222f, 1e-3);
  EXPECT_NEAR(wheel->wheelCenter.y, 177.7778f, 1e-3);
  EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST_F(SteeringWheel, ASlidingFingerDoesNotGrabUntilItRests) {
  touchDown(1, {900, 400});
  frame();
  touchMove(1, at(0, 100));
  frame();
  EXPECT_FALSE(wheel->wheelBeingHeld) << "moving across the wheel";
  EXPECT_FALSE(logged("steer"));
  frame();  // the finger now rests inside
  EXPECT_TRUE(wheel->wheelBeingHeld);
  EXPECT_EQ(wheel->touchId, 1);
  EXPECT_TRUE(logged("steer"));
}

TEST_F(SteeringWheel, TurnFollowsTheFingerAngleWithinTheLimits) {
  grabAbove();
  struct Step {
    Vec2 offset;
    float angle;
  };
  // Clockwise on the right lowers the angle; the clamp keeps the recorded
  // finger angle, so turning back starts from the finger's real angle.
  const Step steps[] = {
      {{100, 100}, -45}, {{100, 0}, -90}, {{100, -100}, -100}, {{100, 0}, -55}, {{100, 100}, -10},
  };
  float published = 0;
  for (const Step& s : steps) {
    touchMove(1, at(s.offset.x, s.offset.y));
    frame();
    SCOPED_TRACE(testing::Message() << "finger at (" << s.offset.x << ", " << s.offset.y << ")");
    EXPECT_NEAR(SteeringGUI::wheelAngle, s.angle, 1e-3);
    EXPECT_NEAR(SteeringGUI::SteerAngle, published, 1e-5) << "published one frame late";
    published = s.angle / 100;
  }
}

TEST_F(SteeringWheel, CounterClockwiseOnTheLeftRaisesTheAngle) {
  grabAbove();
  touchMove(1, at(-100, 100));
  frame();
  EXPECT_NEAR(SteeringGUI::wheelAngle, 45, 1e-3);
  touchMove(1, at(-100, -100));
  frame();
  EXPECT_FLOAT_EQ(SteeringGUI::wheelAngle, 100);
  frame();
  EXPECT_FLOAT_EQ(SteeringGUI::SteerAngle, 1);
}

TEST_F(SteeringWheel, NearTheCentreTheAngleIsRecordedButNothingTurns) {
  grabAbove();
  touchMove(1, at(10, 0));  // 10 px from the centre, finger angle 90
  frame();
  EXPECT_FLOAT_EQ(SteeringGUI::wheelAngle, 0);
  EXPECT_NEAR(wheel->wheelTempAngle, 90, 1e-3);
  touchMove(1, at(100, -100));  // finger angle 135
  frame();
  EXPECT_NEAR(SteeringGUI::wheelAngle, -45, 1e-3) << "only the change since the last frame";
}

// The dead zone is 20 pixels: a finger at 20 px or nearer turns nothing,
// one just beyond turns the wheel by its whole change of angle.
TEST_F(SteeringWheel, TheDeadZoneReachesTwentyPixelsFromTheCentre) {
  struct Row {
    float distance;
    float angle;
  };
  int finger = 1;
  for (const Row& r : {Row{10, 0}, Row{15, 0}, Row{19.5f, 0}, Row{20, 0}, Row{20.5f, -90}, Row{40, -90}}) {
    SCOPED_TRACE(testing::Message() << r.distance << " px");
    wheel->setEnabled(false);
    wheel->setEnabled(true);
    touchDown(finger, at(0, 100));
    frame();
    ASSERT_TRUE(wheel->wheelBeingHeld);
    touchMove(finger, at(r.distance, 0));  // finger angle 90
    frame();
    EXPECT_NEAR(SteeringGUI::wheelAngle, r.angle, 1e-3);
    EXPECT_NEAR(wheel->wheelTempAngle, 90, 1e-3);
    touchUp(finger, at(r.distance, 0));
    frame();
    ++finger;
  }
}

TEST_F(SteeringWheel, ReleasedWheelReturnsToTheMiddleAndSnapsToZero) {
  grabAbove();
  touchMove(1, at(-100, -100));
  frame();
  ASSERT_FLOAT_EQ(SteeringGUI::wheelAngle, 100);
  touchUp(1, at(-100, -100));
  frame();
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_TRUE(logged("false "));
  EXPECT_FLOAT_EQ(SteeringGUI::wheelAngle, 100) << "the lifting frame still holds";
  // 220 degrees per second at 60 frames: 100 / (220 / 60) = 27.3 frames.
  for (int i = 0; i < 27; ++i) frame();
  EXPECT_NEAR(SteeringGUI::wheelAngle, 100 - 27 * 220.0f / 60, 1e-3);
  EXPECT_GT(SteeringGUI::wheelAngle, 0);
  frame();
  EXPECT_EQ(SteeringGUI::wheelAngle, 0);
  frame();
  EXPECT_EQ(SteeringGUI::SteerAngle, 0);
}

// The frames where a hold begins and ends: a grab still lets the wheel spring
// back that frame, a lift still turns it to where the finger was lifted, and a
// cancelled touch lets go as a lifted one does.
TEST_F(SteeringWheel, TheGrabAndTheLiftFramesTurnAsTheFingerSays) {
  grabAbove();
  touchUp(1, at(100, 0));  // lifted a quarter turn clockwise from where it rested
  frame();
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_NEAR(SteeringGUI::wheelAngle, -90, 1e-3) << "the lift frame turns from the last position";

  touchDown(2, at(0, 100));
  frame();
  EXPECT_TRUE(wheel->wheelBeingHeld);
  EXPECT_NEAR(SteeringGUI::wheelAngle, -90 + 220.0f / 60, 1e-3) << "the grab frame still springs back";
  frame();
  EXPECT_NEAR(SteeringGUI::wheelAngle, -90 + 220.0f / 60, 1e-3) << "held: no more spring";

  input().push(InputEvent::touchCancel(2));
  frame();
  EXPECT_FALSE(wheel->wheelBeingHeld) << "a cancelled touch lets go";
  EXPECT_EQ(world.log().count("false "), 2u);
  frame();
  EXPECT_NEAR(SteeringGUI::wheelAngle, -90 + 2 * 220.0f / 60, 1e-3);
}

TEST_F(SteeringWheel, TheFirstHolderKeepsTheWheelAndTheLastOfASimultaneousPairTakesIt) {
  touchDown(5, at(-50, 50));
  touchDown(2, at(50, 50));
  frame();
  EXPECT_EQ(wheel->touchId, 2) << "the later touch in the list";
  EXPECT_EQ(world.log().count("steer"), 2u);

  touchDown(7, at(-100, 0));
  touchMove(2, at(50, -50));  // finger 2: 45 -> 135 on the right
  frame();
  EXPECT_EQ(wheel->touchId, 2);
  EXPECT_NEAR(SteeringGUI::wheelAngle, -90, 1e-3);
  EXPECT_EQ(world.log().count("steer"), 2u);
}

TEST_F(SteeringWheel, EnablingCentresTheWheelButThePublishedValueWaitsForTheNextFrame) {
  grabAbove();
  touchMove(1, at(100, 0));
  frame();
  frame();
  ASSERT_NEAR(SteeringGUI::SteerAngle, -0.9f, 1e-5);
  wheel->setEnabled(false);
  frame();
  EXPECT_NEAR(SteeringGUI::SteerAngle, -0.9f, 1e-5) << "a disabled wheel keeps its last value";
  wheel->setEnabled(true);
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_EQ(SteeringGUI::wheelAngle, 0);
  EXPECT_NEAR(SteeringGUI::SteerAngle, -0.9f, 1e-5);
  frame();
  EXPECT_EQ(SteeringGUI::SteerAngle, 0);
}

// Draws a marker after the wheel, to see the matrix the wheel left behind.
class Marker : public Component {
 public:
  Texture picture;
  void onGUI() override { GUI::drawTexture({0, 0, 10, 10}, picture); }
};

Vec2 apply(const Mat4& m, Vec2 p) {
  const glm::vec4 r = m * glm::vec4(p, 0, 1);
  return {r.x, r.y};
}

TEST_F(SteeringWheel, DrawnTurnedCounterClockwiseAboutItsPivotAndTheMatrixRestored) {
  world.service<PictureCatalogue>()->add("wheel", 256, 256);
  wheel->wheelTexture = Texture::named("wheel");
  wheel->deltaPivot = Vec2(4, -6);
  make<Marker>("Marker")->picture = Texture::named("wheel");
  SteeringGUI::wheelAngle = 30;
  // Keep the angle: no return to the middle in this frame.
  wheel->wheelFreeSpeed = 0;
  frame();
  const GuiDrawList& draws = world.service<GuiService>()->immediateDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].rect, wheel->wheelPosition);
  const Rect& r = wheel->wheelPosition;
  const Vec2 pivot(r.x + r.width / 2 + 4, r.y + r.height / 2 - 6);
  const Vec2 pivotAfter = apply(draws[0].matrix, pivot);
  EXPECT_NEAR(pivotAfter.x, pivot.x, 1e-3);
  EXPECT_NEAR(pivotAfter.y, pivot.y, 1e-3);
  // GUI y points down: counter-clockwise on screen lifts a point on the right.
  const Vec2 right = apply(draws[0].matrix, pivot + Vec2(10, 0));
  EXPECT_NEAR(right.x, pivot.x + 10 * std::cos(30 * math::kDeg2Rad), 1e-3);
  EXPECT_NEAR(right.y, pivot.y - 10 * std::sin(30 * math::kDeg2Rad), 1e-3);
  EXPECT_EQ(draws[1].matrix, Mat4(1.0f));
}

TEST_F(SteeringWheel, WithoutAPictureNothingIsDrawnButTouchesStillTurn) {
  grabAbove();
  touchMove(1, at(100, 0));
  frame();
  EXPECT_TRUE(world.service<GuiService>()->immediateDraws().empty());
  EXPECT_NEAR(SteeringGUI::wheelAngle, -90, 1e-3);
}

}  // namespace
}  // namespace rl::test
