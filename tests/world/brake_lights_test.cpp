// The brake lights: found by tag, scaled up and down with one tween per
// change of direction, and reached through their registration.
#include "platform/tween.h"
#include "support/controls_fixture.h"
#include "world/brake_lights.h"

namespace rl::test {
namespace {

class BrakeLightsTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    left = light("LeftLamp", "LBrakeLight");
    right = light("RightLamp", "RBrakeLight");
    lights = make<BrakeLights>("Lights");
    frames(7);  // first frame, then the lights are down at 0
  }
  GameObject* light(const std::string& name, const std::string& tag) {
    GameObject* go = world.createObject(name);
    go->setTag(tag);
    return go;
  }
  float leftScale() const { return left->transform().localScale().x; }
  float rightScale() const { return right->transform().localScale().x; }
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  BrakeLights* lights = nullptr;
};

TEST_F(BrakeLightsTest, FirstFrameFindsBothLightsAndTurnsThemOff) {
  EXPECT_EQ(lights->mg_LeftBL.get(), left);
  EXPECT_EQ(lights->mg_RightBL.get(), right);
  EXPECT_FALSE(lights->mb_brakeApplied);
  EXPECT_TRUE(lights->mb_noBrake);
  EXPECT_FLOAT_EQ(leftScale(), 0);
  EXPECT_FLOAT_EQ(rightScale(), 0);
  EXPECT_EQ(lights->mv_zero, Vec3(0.85f));
  EXPECT_EQ(BrakeLights::mscript_blight.get(), lights);
}

TEST_F(BrakeLightsTest, HoldingTheBrakeStartsOneScalingPerLight) {
  // Called every frame of the press: a restarted tween would still be short
  // of 0.85 after 0.1 s.
  for (int i = 0; i < 30; ++i) {
    lights->Brake();
    if (i == 3) {
      EXPECT_NEAR(leftScale(), 0.85f * 3 / 6, 1e-4);
    }
    frame();
    EXPECT_LE(Tween::count(*left), 1);
  }
  EXPECT_FLOAT_EQ(leftScale(), 0.85f);
  EXPECT_FLOAT_EQ(rightScale(), 0.85f);
  EXPECT_EQ(left->transform().localScale(), Vec3(0.85f));
  EXPECT_TRUE(lights->mb_brakeApplied);
  EXPECT_FALSE(lights->mb_noBrake);
}

TEST_F(BrakeLightsTest, EachChangeOfDirectionStartsFromTheCurrentScale) {
  lights->Brake();
  frames(3);  // 0.05 s of 0.1 s up
  EXPECT_NEAR(leftScale(), 0.425f, 1e-4);
  lights->NoBrake();
  frames(3);  // halfway down from 0.425
  EXPECT_NEAR(leftScale(), 0.2125f, 1e-4);
  EXPECT_NEAR(rightScale(), 0.2125f, 1e-4);
  lights->Brake();
  frames(3);  // halfway up from 0.2125
  EXPECT_NEAR(leftScale(), 0.53125f, 1e-4);
  frames(3);
  EXPECT_FLOAT_EQ(leftScale(), 0.85f);
}

TEST_F(BrakeLightsTest, DisablingEitherLightsClearsTheRegistration) {
  BrakeLights* second = make<BrakeLights>("SpareLights");
  EXPECT_EQ(BrakeLights::mscript_blight.get(), lights) << "no take-over";
  second->setEnabled(false);
  EXPECT_FALSE(BrakeLights::mscript_blight) << "the one not registered clears it too";
  second->setEnabled(true);
  EXPECT_EQ(BrakeLights::mscript_blight.get(), second);
  lights->setEnabled(false);
  EXPECT_FALSE(BrakeLights::mscript_blight);
}

TEST_F(BrakeLightsTest, AMissingLightIsReportedAndTheOtherStillWorks) {
  world.destroy(left);
  frame();
  BrakeLights* other = make<BrakeLights>("OtherLights");
  frame();
  EXPECT_TRUE(logged("[error] BrakeLights on 'OtherLights': no object tagged \"LBrakeLight\""));
  EXPECT_FALSE(other->mg_LeftBL);
  other->Brake();
  frames(6);
  EXPECT_FLOAT_EQ(rightScale(), 0.85f);
}

}  // namespace
}  // namespace rl::test
