// The state record as the program starts and the stored key names: both are
// what scenes, saved files and tools rely on, so they are checked literally.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_save_data.h"
#include "state/state_fields.h"
#include "state/static_variables.h"
#include "state/vehicles.h"

namespace {

// Each field as "name=value", for the record as it stands.
std::vector<std::string> describeRecord() {
  std::vector<std::string> out;
  for (const StateField& f : stateFields()) {
    std::string v;
    if (auto* b = std::get_if<bool*>(&f.value)) v = **b ? "true" : "false";
    else if (auto* i = std::get_if<int*>(&f.value)) v = std::to_string(**i);
    else v = std::get<std::optional<std::string>*>(f.value)->value_or("not set");
    out.push_back(std::string(f.name) + "=" + v);
  }
  return out;
}

// Taken while the program starts, before any test or restoreStartValues() ran.
const std::vector<std::string> kAsCompiled = describeRecord();

TEST(StateRecord, StartsWithEveryFlagClearEveryNumberZeroAndNoStringSet) {
  ASSERT_EQ(kAsCompiled.size(), 23u);
  for (const std::string& field : kAsCompiled) {
    const std::string value = field.substr(field.find('=') + 1);
    EXPECT_TRUE(value == "false" || value == "0" || value == "not set") << field;
  }
  StaticVariables::sv_levelComplete = true;
  StaticVariables::sv_carSelectedNumber = 4;
  StaticVariables::sv_LoadScene = "Traffic";
  StaticVariables::restoreStartValues();
  EXPECT_EQ(describeRecord(), kAsCompiled) << "restoring gives the values the program started with";
}

TEST(StoredKeys, AreTheNamesSavedFilesUse) {
  struct Case {
    const std::string& field;
    const char* key;
  };
  const Case cases[] = {
      {GameSaveData::prefs_score, "z1"},     {GameSaveData::prefs_unlockedLevels, "z2"},
      {GameSaveData::prefs_unlockedCars, "z3"}, {GameSaveData::prefs_driven, "HOME"},
      {GameSaveData::prefs_legend, "poor"},  {GameSaveData::prefs_chckPoint, "none"},
      {GameSaveData::prefs_v1, "c1"},        {GameSaveData::prefs_v2, "c2"},
      {GameSaveData::prefs_v3, "c3"},        {GameSaveData::prefs_v4, "c4"},
      {GameSaveData::prefs_v5, "c5"},        {GameSaveData::prefs_v6, "c6"},
      {GameSaveData::prefs_v7, "c7"},        {GameSaveData::prefs_v8, "c8"},
      {GameSaveData::prefs_v9, "c9"},        {GameSaveData::prefs_v10, "c10"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.field, c.key);
  for (int car = 1; car <= 10; ++car) EXPECT_EQ(GameSaveData::vehicleKey(car), "c" + std::to_string(car));
}

// The vehicle list is data (assets/design/vehicles.toml); the names by car
// number are what the menus, scenes and state record use, so a reordered list
// is caught here rather than by a vehicle that drives as another.
TEST(Vehicles, CarNumbersNameTheVehiclesTheGameUses) {
  const char* const kByNumber[] = {"Car01",  "Car02",     "Car03",   "FastCar",  "BlackSUV",
                                   "RedSUV", "GreenJeep", "RedJeep", "BlueJeep", "ArmyJeep"};
  ASSERT_EQ(vehicles::kCount, 10);
  for (int n = 1; n <= vehicles::kCount; ++n) {
    EXPECT_EQ(vehicles::nameOf(n), kByNumber[n - 1]) << "car number " << n;
    EXPECT_EQ(vehicles::kTable[static_cast<size_t>(n - 1)].number, n);
    EXPECT_EQ(vehicles::kTable[static_cast<size_t>(n - 1)].name, vehicles::kNames[static_cast<size_t>(n - 1)]);
  }
}

}  // namespace
