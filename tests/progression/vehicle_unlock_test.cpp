// Vehicle unlocks by stored distance, the lock text of the vehicle on show
// and the stored-total display.
#include <set>
#include <vector>

#include "platform/gui.h"
#include "progression/display_driven_distance.h"
#include "progression/lock_check.h"
#include "progression/unlock_text.h"
#include "progression/vehicle_lock_badge.h"
#include "state/game_save_data.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

// The tests share one world per test, so objects made by these helpers pile up until the test
// ends.
class VehicleUnlockTest : public test::ProgressTest {
 protected:
  // Runs a LockCheck's first frame with `km` stored.
  void checkWith(float km) {
    // The distance goes in before the LockCheck exists, so that its first frame already finds it.
    Prefs::setFloat(GameSaveData::prefs_driven, km);
    spawn<LockCheck>("Locks");
    frames(1);
  }
  // Collects the cars whose flag is exactly 1. Car 1 is asked too, so a flag wrongly written for
  // it would show up in the set.
  std::set<int> unlockedCars() {
    std::set<int> out;
    for (int car = 1; car <= 10; ++car)
      if (Prefs::getInt(GameSaveData::vehicleKey(car)) == 1) out.insert(car);
    return out;
  }
  // An UnlockText whose screen text sits on the same object.
  UnlockText* lockText(const std::string& name = "LockText") {
    GameObject* go = world.createObject(name);
    // Kept inactive while it is put together: enabling an UnlockText writes the line of car 1 at
    // once, and by then _levelDescription must be set.
    go->setActive(false);
    ScreenText* text = go->addComponent<ScreenText>();
    UnlockText* u = go->addComponent<UnlockText>();
    u->_levelDescription = text;
    go->setActive(true);
    return u;
  }
};

// The distance stored and the exact set of flags expected, so a car too many fails as well as one
// too few.
struct UnlockCase {
  float km;
  std::set<int> cars;
};

TEST_F(VehicleUnlockTest, StoredDistanceUnlocksEveryCarWhoseThresholdIsReached) {
  // Each threshold stands here at its exact value, since reaching it is enough: 49.99 opens
  // nothing, 50 opens car 5. Cars do not open in the order of their numbers; car 4 comes last, at
  // 2000 km.
  const std::vector<UnlockCase> cases = {
      {0, {}},
      {49.99f, {}},
      {50, {5}},
      {99.99f, {5}},
      {100, {2, 5}},
      {250, {2, 5, 6}},
      {400, {2, 5, 6, 8}},
      {500, {2, 3, 5, 6, 8}},
      {600, {2, 3, 5, 6, 7, 8}},
      {1000, {2, 3, 5, 6, 7, 8, 9}},
      {1450, {2, 3, 5, 6, 7, 8, 9, 10}},
      {1999.9f, {2, 3, 5, 6, 7, 8, 9, 10}},
      {2000, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {5000, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.km);
    // Unlock flags outlast the check that set them, so without this a row would depend on the rows
    // before it.
    store->deleteAll();
    checkWith(c.km);
    EXPECT_EQ(unlockedCars(), c.cars);
    // The count is written only once the last car opens. At 1450 km nine cars are open, car 1
    // included, and it still reads 0; at 2000 km it becomes 10, which counts car 1 although the
    // set leaves it out.
    EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_unlockedCars), c.km >= 2000 ? 10 : 0);
    EXPECT_FALSE(Prefs::hasKey(GameSaveData::prefs_v1));  // car 1 needs no key
  }
}

TEST_F(VehicleUnlockTest, AnUnlockIsNeverWithdrawn) {
  // 60 km reaches only car 5. Cars 4 and 9 need 2000 and 1000 km, so their flags survive only if
  // the check leaves a locked car's key alone instead of writing 0.
  Prefs::setInt(GameSaveData::prefs_v4, 1);
  Prefs::setInt(GameSaveData::prefs_v9, 1);
  checkWith(60);
  EXPECT_EQ(unlockedCars(), (std::set<int>{4, 5, 9}));
}

TEST_F(VehicleUnlockTest, LockTextOfEachCarOnAFreshInstall) {
  UnlockText* u = lockText();
  ScreenText& text = *u->_levelDescription;
  // Shown for car 1 as soon as the text is enabled.
  EXPECT_EQ(text.text(), "CAR UNLOCKED");
  // The anchor tells the two states apart as well: lower centre when unlocked, middle centre when
  // locked.
  EXPECT_EQ(text.anchor(), TextAnchor::LowerCenter);

  const std::vector<std::pair<int, std::string>> locked = {
      {2, " Drive 100 km \n to unlock this car\n"},  {3, " Drive 500 km \n to unlock this car\n"},
      {4, " Drive 2000 km \n to unlock this car\n"}, {5, " Drive 50 km \n to unlock this car\n"},
      {6, " Drive 250 km \n to unlock this car\n"},  {7, " Drive 600 km \n to unlock this car\n"},
      {8, " Drive 400 km \n to unlock this car\n"},  {9, " Drive 1000 km \n to unlock this car\n"},
      {10, " Drive 1450 km \n to unlock this car\n"},
  };
  for (const auto& [car, shown] : locked) {
    SCOPED_TRACE(car);
    u->TextChange(car);
    EXPECT_EQ(text.text(), shown);
    EXPECT_EQ(text.anchor(), TextAnchor::MiddleCenter);
  }
  // The field keeps the one-line form of the last car asked for; on screen its dash becomes a line
  // break and another break ends the text.
  EXPECT_EQ(u->_levelDescriptionText, " Drive 1450 km - to unlock this car");

  // Out of range numbers leave the text as it was.
  u->TextChange(0);
  // 0 and 11 are the nearest numbers on either side of the valid range 1 to 10.
  u->TextChange(11);
  EXPECT_EQ(text.text(), " Drive 1450 km \n to unlock this car\n");
  u->TextChange(1);
  EXPECT_EQ(text.text(), "CAR UNLOCKED");
}

TEST_F(VehicleUnlockTest, UnlockedCarsShowUnlockedAndCarTwoKeepsItsTrailingBlank) {
  // No distance is stored here: the lock text goes by the flags alone.
  Prefs::setInt(GameSaveData::prefs_v2, 1);
  Prefs::setInt(GameSaveData::prefs_v7, 1);
  Prefs::setInt(GameSaveData::prefs_v3, 2);  // only 1 means unlocked
  UnlockText* u = lockText();
  ScreenText& text = *u->_levelDescription;
  u->TextChange(2);
  EXPECT_EQ(text.text(), "CAR UNLOCKED ");
  EXPECT_EQ(text.anchor(), TextAnchor::LowerCenter);
  u->TextChange(7);
  EXPECT_EQ(text.text(), "CAR UNLOCKED");
  u->TextChange(3);
  EXPECT_EQ(text.text(), " Drive 500 km \n to unlock this car\n");
}

TEST_F(VehicleUnlockTest, DisablingEitherTextClearsTheRegistration) {
  UnlockText* first = lockText("First");
  UnlockText* second = lockText("Second");
  // A text registers only while the place is empty, so enabling the second leaves the first
  // registered.
  EXPECT_EQ(UnlockText::mscript_lockText, first);
  second->gameObject().setActive(false);
  EXPECT_FALSE(UnlockText::mscript_lockText) << "the one not registered clears it too";
  second->gameObject().setActive(true);
  EXPECT_EQ(UnlockText::mscript_lockText, second);
  first->gameObject().setActive(false);
  // The first text is still enabled at this point and so is not registered by itself; a place once
  // cleared stays empty until some text is enabled again.
  EXPECT_FALSE(UnlockText::mscript_lockText);
  first->gameObject().setActive(true);
  // Enabling the first text has just registered it, and disabling the other one still empties the
  // place.
  second->gameObject().setActive(false);
  EXPECT_FALSE(UnlockText::mscript_lockText);
  second->gameObject().setActive(true);
  EXPECT_EQ(UnlockText::mscript_lockText, second);
}

TEST_F(VehicleUnlockTest, ATextWithoutItsScreenTextSaysSoAndChangesNothing) {
  UnlockText* u = spawn<UnlockText>("Bare");
  // The line is put together before the screen text is needed, so the field below is filled even
  // though nothing can be shown.
  u->TextChange(5);
  EXPECT_EQ(u->_levelDescriptionText, " Drive 50 km - to unlock this car");
  EXPECT_TRUE(logged("[error] UnlockText on 'Bare': _levelDescription is not set"));
}

TEST_F(VehicleUnlockTest, DisplayShowsTheStoredTotalWithTwoDecimals) {
  // The screen rounds to two decimals, while the log line keeps the number as stored: 0.456 is
  // shown as 0.46 but logged as 0.456.
  const std::vector<std::tuple<float, std::string, std::string>> cases = {
      {0, "0.00 Km", "Distance Travelled: 0"},
      {123.4f, "123.40 Km", "Distance Travelled: 123.4"},
      {0.456f, "0.46 Km", "Distance Travelled: 0.456"},
  };
  for (const auto& [km, shown, line] : cases) {
    SCOPED_TRACE(km);
    Prefs::setFloat(GameSaveData::prefs_driven, km);
    // Each row gets its own object under the same name, so the text is checked through its pointer
    // and not looked up by name.
    GameObject* go = world.createObject("Distance");
    ScreenText* text = go->addComponent<ScreenText>();
    go->addComponent<DisplayDrivenDistance>();
    frames(1);
    EXPECT_EQ(text->text(), shown);
    EXPECT_TRUE(logged(line));
  }
}

// A vehicle button's lock shows exactly while the vehicle is locked, by its flag or by the distance.
TEST_F(VehicleUnlockTest, AButtonsLockShowsWhileItsVehicleIsLocked) {
  struct Case {
    int car;
    float km;
    bool flag;
    bool locked;
  };
  const std::vector<Case> cases = {
      {1, 0, false, false},    // car 1 is never locked
      {5, 0, false, true},     // car 5 opens at 50 km
      {5, 50, false, false},   // reached, though the unlock check has not run yet
      {4, 1999, false, true},  // car 4 opens last, at 2000 km
      {4, 0, true, false},     // its stored flag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    Prefs::setFloat(GameSaveData::prefs_driven, c.km);
    // Written for every row, 0 included, so that no flag from an earlier row can open the car.
    Prefs::setInt(GameSaveData::vehicleKey(c.car), c.flag ? 1 : 0);
    GameObject* button = world.createObject("Btn_Car");
    // The badge reads its car number and lock when it is enabled, so both are set while the button
    // is inactive.
    button->setActive(false);
    GameObject* lock = world.createObject("Lock");
    auto* badge = button->addComponent<VehicleLockBadge>();
    badge->mi_carNumber = c.car;
    badge->mg_lock = lock;
    button->setActive(true);
    // No frame has run since the button was activated: the lock must be right from that moment.
    EXPECT_EQ(lock->activeSelf(), c.locked);
  }
  spawn<VehicleLockBadge>("NoLock");
  EXPECT_TRUE(logged("[error] VehicleLockBadge on 'NoLock': mg_lock must be set"));
}

}  // namespace
}  // namespace rl
