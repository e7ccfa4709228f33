// The vehicle turntable: which vehicle shows, when it turns, and the
// registered instance.
#include "frontend/car_display.h"

#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

// Scene of one turntable, a platform that starts hidden, and ten vehicles with ids 1 to 10, of
// which only the first two start active, so a test can tell the scene's own state from what
// CarShow leaves.
class CarDisplayTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string objects = R"({"id":100,"name":"Turntable","components":[{"type":"CarDisplay","fields":{"mt_platform":{"ref":99},"mg_carArray":[)";
    for (int i = 1; i <= 10; ++i) objects += (i > 1 ? "," : "") + ("{\"ref\":" + std::to_string(i) + "}");
    objects += R"(]}}]},{"id":99,"name":"Platform","active":false})";
    for (int i = 1; i <= 10; ++i)
      objects += R"(,{"id":)" + std::to_string(i) + R"(,"name":"Car)" + std::to_string(i) + R"(","active":)" +
                 (i <= 2 ? "true" : "false") + "}";
    ASSERT_EQ(load(objects), "");
    display = &get<CarDisplay>("Turntable");
    // Kept apart from mg_carArray so that a test can shorten that list and still look at all ten
    // vehicles.
    for (auto& car : display->mg_carArray) cars.push_back(car.get());
    platform = &display->mt_platform->gameObject();
  }
  // Numbers count from 1 like CarShow's argument: with the first two vehicles active the result is
  // "1 2", with none it is empty.
  std::string shownCars() const {
    std::string out;
    for (size_t i = 0; i < cars.size(); ++i)
      if (cars[i]->activeSelf()) out += (out.empty() ? "" : " ") + std::to_string(i + 1);
    return out;
  }
  static float heading(const GameObject* go) { return go->transform().eulerAngles().y; }

  CarDisplay* display = nullptr;
  std::vector<GameObject*> cars;
  GameObject* platform = nullptr;
};

TEST_F(CarDisplayTest, CarShowLeavesOnlyTheAskedVehicle) {
  struct Row {
    int carNumber;
    const char* shown;
  };
  // 0, 11 and -2 lie outside 1 to 10: they hide every vehicle yet are still recorded as the
  // number. The closing 7 checks that a valid number works again after them.
  const Row rows[] = {{3, "3"}, {1, "1"}, {10, "10"}, {0, ""}, {11, ""}, {-2, ""}, {7, "7"}};
  frames(1);
  EXPECT_EQ(shownCars(), "1 2") << "the scene decides until the first CarShow";
  for (const Row& r : rows) {
    display->CarShow(r.carNumber);
    EXPECT_EQ(shownCars(), r.shown) << r.carNumber;
    EXPECT_EQ(display->mi_carNumber, r.carNumber);
  }
}

TEST_F(CarDisplayTest, ShowCarsBringsUpCarOneAndTurnsTwoSecondsLater) {
  frames(1, 0.25f);
  display->ShowCars();
  EXPECT_EQ(shownCars(), "1");
  EXPECT_TRUE(platform->activeSelf());
  // 8 frames of 0.25 s use up the 2 s delay exactly, so the flag is set but no angle has built up.
  // The next 4 frames are 1 s of turning, which gives 10 degrees.
  frames(8, 0.25f);
  EXPECT_TRUE(display->mb_carRotate);
  EXPECT_NEAR(heading(cars[0]), 0, 1e-3f) << "turning starts after the 2 s";
  frames(4, 0.25f);
  EXPECT_NEAR(heading(cars[0]), 10, 1e-3f);
  EXPECT_NEAR(heading(platform), 10, 1e-3f);

  // Switching while turning moves the turning to the new vehicle; the old one
  // keeps its angle and the platform goes on.
  display->CarShow(4);
  // 2 s at 10 degrees per second: vehicle 4 goes from 0 to 20, the platform from 10 to 30.
  frames(8, 0.25f);
  EXPECT_NEAR(heading(cars[0]), 10, 1e-3f);
  EXPECT_NEAR(heading(cars[3]), 20, 1e-3f);
  EXPECT_NEAR(heading(platform), 30, 1e-3f);

  display->HideCars();
  EXPECT_EQ(shownCars(), "");
  EXPECT_FALSE(platform->activeSelf());
  EXPECT_FALSE(display->mb_carRotate);
}

TEST_F(CarDisplayTest, HideCarsDropsThePendingTurn) {
  frames(1, 0.25f);
  display->ShowCars();
  frames(2, 0.25f);
  display->HideCars();
  // Hidden 0.5 s into the delay; 3 s more runs well past the moment the turn was due.
  frames(12, 0.25f);
  EXPECT_FALSE(display->mb_carRotate);
}

TEST_F(CarDisplayTest, TurningWithNoVehicleAskedForTurnsOnlyThePlatform) {
  display->CarShow(0);
  platform->setActive(true);
  // Starts the turning at once, without the delay of ShowCars.
  display->RotateNow();
  frames(4, 0.25f);
  EXPECT_NEAR(heading(platform), 10, 1e-3f);
}

TEST_F(CarDisplayTest, ShortVehicleListIsReportedAndNeverReadPastItsEnd) {
  for (GameObject* car : cars) car->setActive(true);
  display->mg_carArray.resize(3);
  display->CarShow(5);
  EXPECT_EQ(shownCars(), "4 5 6 7 8 9 10") << "only the three listed are touched";
  EXPECT_FALSE(cars[0]->activeSelf());
  EXPECT_TRUE(loggedContaining("CarDisplay on 'Turntable': mg_carArray has no vehicle for car number 5"));
  // The recorded number is still 5 while the list holds three, so these frames turn with a number
  // that has no entry.
  display->RotateNow();
  frames(2);
}

TEST_F(CarDisplayTest, RegisteredInstanceIsTheFirstEnabledOneUntilEitherIsDisabled) {
  EXPECT_EQ(CarDisplay::mscript_carShow.get(), display);
  GameObject* second = make("Second");
  auto* other = second->addComponent<CarDisplay>();
  EXPECT_EQ(CarDisplay::mscript_carShow.get(), display);
  // Disabling either instance empties the slot, and the one enabled next takes it, even though the
  // other was enabled all along.
  other->setEnabled(false);
  EXPECT_FALSE(CarDisplay::mscript_carShow) << "the one not registered clears it too";
  other->setEnabled(true);
  EXPECT_EQ(CarDisplay::mscript_carShow.get(), other);
  display->setEnabled(false);
  EXPECT_FALSE(CarDisplay::mscript_carShow);
}

}  // namespace
}  // namespace rl::test
