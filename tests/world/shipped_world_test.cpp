// World props of the shipped scenes, wired as a player meets them: the
// showcase vehicle that stops at its mark in "MainMenu" and hands the camera
// back to the intro, and the rain that comes and goes over the open world.
#include "frontend/show_car_intro.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"
#include "support/shipped_scenes.h"
#include "world/rain_in_scene.h"

namespace rl::test {
namespace {

using ShippedWorld = ShippedSceneTest;

TEST_F(ShippedWorld, TheIntroVehicleStopsAtItsTriggerAndTheCameraTurnsBackToTheIntro) {
  ASSERT_TRUE(open("MainMenu"));
  GameObject* car = world.findWithTag("Player");
  ASSERT_NE(car, nullptr);
  const std::vector<VehicleWheel*> wheels = car->getComponentsInChildren<VehicleWheel>(true);
  ASSERT_EQ(wheels.size(), 4u);
  auto stopped = [&] { return std::none_of(wheels.begin(), wheels.end(), [](VehicleWheel* w) { return w->enabled(); }); };
  ASSERT_FALSE(stopped());
  int frame = 0;
  for (; frame < 600 && !stopped(); ++frame) frames(1);
  ASSERT_TRUE(stopped()) << "the vehicle reaches its stop within ten seconds";
  EXPECT_GT(frame, 60) << "it drives in first";
  EXPECT_TRUE(car->getComponent<Rigidbody>()->isKinematic());
  const Vec3 stoppedAt = car->transform().position();
  frames(180);
  EXPECT_LT(math::distance(car->transform().position(), stoppedAt), 0.1f) << "it stays where it met its stop";
  const ShowCarIntro& cam = *ShowCarIntro::mscript_camControl;
  EXPECT_FALSE(cam.mb_lookCS) << "the menu was told the vehicle arrived";
  EXPECT_TRUE(cam.mb_iniCamPosi);
}

TEST_F(ShippedWorld, RainComesAndGoesOverTheOpenWorldWithItsSoundAndLight) {
  StaticVariables::sv_gameModeSelected = "Traffic";
  StaticVariables::sv_btnController = true;
  ASSERT_TRUE(open("Traffic"));
  GameObject* cycle = object("RainCycle");
  ASSERT_NE(cycle, nullptr);
  RainInScene& rain = *cycle->getComponent<RainInScene>();
  ASSERT_GT(rain.mf_saveTime, 0) << "the scene sets a period";
  ASSERT_TRUE(rain.mg_rain && rain.ml_environmentLight && rain.maudio_rain);
  EXPECT_FALSE(rain.mg_rain->activeSelf()) << "dry at the start";
  // A short period, so the test need not wait the scene's own.
  rain.mf_rainTime = rain.mf_saveTime = 1;
  frames(66);
  EXPECT_TRUE(rain.mg_rain->activeSelf());
  EXPECT_TRUE(rain.maudio_rain->isPlaying());
  const float lit = rain.ml_environmentLight->intensity();
  frames(20);
  EXPECT_LT(rain.ml_environmentLight->intensity(), lit) << "the light dims while it rains";
  frames(40);
  EXPECT_FALSE(rain.mg_rain->activeSelf());
  EXPECT_FALSE(rain.maudio_rain->isPlaying());
}

}  // namespace
}  // namespace rl::test
