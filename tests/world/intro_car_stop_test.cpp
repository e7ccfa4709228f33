// The showcase vehicle's stop in the menu scene: its body entering the mark
// holds it, switches its wheels off and tells the menu it has arrived.
#include "frontend/menu_handler.h"
#include "frontend/show_car_intro.h"
#include "platform/physics.h"
#include "world/intro_car_stop.h"
#include "world_props_fixture.h"

namespace rl::test {
namespace {

// The tests share a vehicle, a trigger box as the mark and, if asked for, a menu whose camera
// flags show whether the arrival was passed on. Without a menu cam stays null.
class IntroCarStopTest : public WorldPropsTest {
 protected:
  // The showcase vehicle at the origin, the mark 20 m ahead, and the menu's
  // handler and camera when asked for.
  void loadMenu(bool withMenu = true) {
    load(groundScene(vehicleEntries() + "," +
                     box(300, "Mark", "Untagged", {0, 1, 20}, {6, 2, 1}, true, R"({"type":"IntroCarStop"})")));
    stop = world.find("Mark")->getComponent<IntroCarStop>();
    if (withMenu) {
      object("Menu")->addComponent<MenuHandler>();
      cam = object("ShowcaseCamera")->addComponent<ShowCarIntro>();
    }
    // The stop looks up the vehicle and its wheels in its first frame, so a step must pass before
    // the tests use them.
    steps(1);
    if (cam) {
      cam->stopAllRoutines();  // the camera stays looking at the selection
      // Both flags are set to the opposite of what an arrival leaves behind, so a change can only
      // come from the stop.
      cam->mb_lookCS = true;
      cam->mb_iniCamPosi = false;
    }
  }
  // Compares every wheel, so a false argument asks whether all four are off, which is more than
  // not all being on.
  bool wheelsEnabled(bool expected) {
    for (const char* tag : {"BackLeft", "BackRight", "FrontLeft", "FrontRight"})
      if (world.findWithTag(tag)->getComponent<VehicleWheel>()->enabled() != expected) return false;
    return true;
  }

  IntroCarStop* stop = nullptr;
  ShowCarIntro* cam = nullptr;
};

// The wheels are stored back left, back right, front left, front right.
TEST_F(IntroCarStopTest, FirstFrameTakesTheVehicleAndItsWheelsInOrder) {
  loadMenu();
  EXPECT_EQ(stop->mg_playerCar.get(), car());
  ASSERT_EQ(stop->mscript_wheel.size(), 4u);
  const char* order[] = {"WheelBL", "WheelBR", "WheelFL", "WheelFR"};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(stop->mscript_wheel[i]);
    EXPECT_EQ(stop->mscript_wheel[i]->gameObject().name(), order[i]);
  }
}

TEST_F(IntroCarStopTest, ShowcaseVehicleStopsAtTheMarkAndTheMenuIsTold) {
  loadMenu();
  // Goes one step at a time to catch the moment of stopping; the limit of 300 keeps a miss from
  // looping forever, and the assertion below tells the two endings apart.
  for (int i = 0; i < 300 && !carBody()->isKinematic(); ++i) drive(0, 1, 1);
  ASSERT_TRUE(carBody()->isKinematic()) << "the vehicle reached the mark";
  EXPECT_TRUE(wheelsEnabled(false));
  EXPECT_FALSE(cam->mb_lookCS);
  EXPECT_TRUE(cam->mb_iniCamPosi);
  const Vec3 held = car()->transform().position();
  EXPECT_LT(held.z, 20) << "stopped as its body entered, before the middle of the mark";
  // The throttle is still held, so an unchanged position shows that the kinematic body ignores it.
  drive(0, 1, 100);
  EXPECT_EQ(car()->transform().position(), held) << "stays stopped";
}

// Even the tag Player is refused; only PlayerBody counts. The accepted collider comes last, in the
// same scene, to show that the refusals were not due to a stop that never works.
TEST_F(IntroCarStopTest, OnlyThePlayersBodyStopsIt) {
  loadMenu();
  for (const char* tag : {"Player", "Untagged", "FrontLeft", "Obstacle"}) {
    GameObject* other = object(std::string("Other") + tag, tag);
    stop->onTriggerEnter(*other->addComponent<BoxCollider>());
    EXPECT_FALSE(carBody()->isKinematic()) << tag;
    EXPECT_TRUE(wheelsEnabled(true)) << tag;
    EXPECT_TRUE(cam->mb_lookCS) << tag;
  }
  stop->onTriggerEnter(*world.findWithTag("PlayerBody")->getComponent<Collider>());
  EXPECT_TRUE(carBody()->isKinematic());
}

// With no menu to tell, the vehicle must still be held and its wheels switched off.
TEST_F(IntroCarStopTest, WithoutAMenuTheVehicleStillStops) {
  loadMenu(false);
  drive(0, 1, 300);
  EXPECT_TRUE(carBody()->isKinematic());
  EXPECT_TRUE(wheelsEnabled(false));
}

}  // namespace
}  // namespace rl::test
