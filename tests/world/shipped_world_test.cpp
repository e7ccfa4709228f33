// World props of the shipped scenes, wired as a player meets them: the
// showcase vehicle that stops at its mark in "MainMenu" and hands the camera
// back to the intro, the rain that comes and goes over the open world, and
// the traffic, whose vehicles keep to routes of their own.
#include <set>

#include "engine/path/spline.h"
#include "engine/path/waypoint_path.h"
#include "frontend/show_car_intro.h"
#include "platform/pathmover.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/vehicle.h"
#include "support/shipped_scenes.h"
#include "world/rain_in_scene.h"

namespace rl::test {
namespace {

class ShippedWorld : public ShippedSceneTest {
 protected:
  // "Traffic" as the menu leaves it: the mode recorded, the button scheme in force.
  bool openTraffic() {
    StaticVariables::sv_gameModeSelected = "Traffic";
    StaticVariables::sv_btnController = true;
    return open("Traffic");
  }
};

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
  ASSERT_TRUE(openTraffic());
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

// A traffic vehicle waits while the player is close and drives on otherwise,
// so a second vehicle on its route, or one on a route across it, would drive
// into it: every vehicle has a closed route of its own, and no two routes
// come closer than a vehicle's width and a margin.
TEST_F(ShippedWorld, EveryTrafficVehicleDrivesARouteNoOtherComesNear) {
  ASSERT_TRUE(openTraffic());
  GameObject* traffic = object("TrafficVehicles");
  ASSERT_NE(traffic, nullptr);
  const std::vector<PathMover*> movers = traffic->getComponentsInChildren<PathMover>(true);
  ASSERT_GE(movers.size(), 8u) << "the open world has traffic to meet";
  std::set<const Transform*> paths;
  std::vector<std::vector<Vec3>> routes;
  for (PathMover* m : movers) {
    ASSERT_TRUE(m->path) << m->gameObject().name();
    EXPECT_TRUE(paths.insert(m->path.get()).second) << m->gameObject().name() << " shares its route";
    EXPECT_TRUE(m->closeLoop) << m->gameObject().name();
    const Spline curve(waypointPositions(*m->path), m->curved, m->closeLoop);
    std::vector<Vec3> samples;
    for (float d = 0; d < curve.length(); d += 1.0f) samples.push_back(curve.pointAt(d) * Vec3(1, 0, 1));
    routes.push_back(std::move(samples));
  }
  constexpr float kClearance = 1.9f + 1.0f;  // a traffic vehicle's width and a metre
  for (size_t i = 0; i < routes.size(); ++i)
    for (size_t j = i + 1; j < routes.size(); ++j) {
      float closest = 1e9f;
      for (const Vec3& a : routes[i])
        for (const Vec3& b : routes[j]) closest = std::min(closest, math::distance(a, b));
      EXPECT_GT(closest, kClearance) << movers[i]->gameObject().name() << " and " << movers[j]->gameObject().name();
    }
}

}  // namespace
}  // namespace rl::test
