// The settings panel: restoring its controls from the store (with the
// change notifications that raises), storing each change, applying quality.
#include "frontend/settings.h"
#include "frontend/settings_loader.h"

#include "platform/gui.h"
#include "platform/render.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

// Switches on and first entries selected in the scene; every control but the
// ambient-sound switch bound as the panel binds them.
constexpr const char* kPanel = R"(
  {"id":1,"name":"Panel","components":[{"type":"Settings","fields":{
     "AmbientSound":{"ref":2},"Shaft":{"ref":3},"amplifyColor":{"ref":4},"qualityDrop":{"ref":5},"resolutionDrop":{"ref":6}}}]},
  {"id":2,"name":"Ambient","components":[{"type":"Toggle","fields":{"isOn":true}}]},
  {"id":3,"name":"Shafts","components":[{"type":"Toggle","fields":{"isOn":true,
     "onValueChanged":[{"target":{"ref":1},"op":"Set_Shaft"}]}}]},
  {"id":4,"name":"Grading","components":[{"type":"Toggle","fields":{"isOn":true,
     "onValueChanged":[{"target":{"ref":1},"op":"Set_AmplifyColor"}]}}]},
  {"id":5,"name":"Quality","components":[{"type":"Dropdown","fields":{"options":["Low","Mid","High"],
     "onValueChanged":[{"target":{"ref":1},"op":"SetQualityLevel"}]}}]},
  {"id":6,"name":"Resolution","components":[{"type":"Dropdown","fields":{"options":["720p","1080p"],
     "onValueChanged":[{"target":{"ref":1},"op":"SetResolution"}]}}]})";

class SettingsTest : public UiTest {
 protected:
  Toggle& toggle(const char* name) { return get<Toggle>(name); }
  Dropdown& list(const char* name) { return get<Dropdown>(name); }
};

TEST_F(SettingsTest, FirstFrameRestoresEveryControlAndBoundControlsStoreAgain) {
  struct Row {
    // One case: the keys put in the store before the panel loads, then the state expected of the
    // controls, the engine and the store one frame later.
    const char* name;
    std::vector<std::pair<const char*, int>> stored;
    bool ambient, shaft, grading;
    int quality, resolution;
    int level;                 // the engine's quality level afterwards (3 unless changed)
    int shaftKey, qualityKey;  // the store afterwards
  };
  // The switches start on in the scene, so restoring one to off is a change, and a bound switch
  // then writes 0 over its key: a stored "Shaft" of 1 ends as 0. Quality 9 is cut to the last of
  // three entries, 2, and as that differs from the scene's 0 it raises SetQualityLevel, which
  // stores 2 and applies level 2.
  const Row rows[] = {
      {"fresh install", {}, false, false, false, 0, 0, 3, 0, 0},
      {"stored", {{"AmbientSound", 3}, {"Shaft", 3}, {"amplifyColor", 3}, {"Quality", 1}, {"Resolution", 1}},
       true, true, true, 1, 1, 1, 3, 1},
      {"only 3 means on", {{"AmbientSound", 1}, {"Shaft", 1}, {"amplifyColor", 2}}, false, false, false, 0, 0, 3, 0, 0},
      {"quality past the list", {{"Quality", 9}}, false, false, false, 2, 0, 2, 0, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // All rows share one store, so the keys of the row before must go first.
    for (const char* key : {"AmbientSound", "Shaft", "amplifyColor", "Quality", "Resolution"}) Prefs::deleteKey(key);
    for (auto& [key, value] : r.stored) Prefs::setInt(key, value);
    // Level 3 matches no entry of the three-entry list (0 to 2), so finding it afterwards means
    // that restoring applied no quality.
    QualitySettings::setLevel(3);
    ASSERT_EQ(load(kPanel), "");
    frames(1);
    EXPECT_EQ(toggle("Ambient").isOn(), r.ambient);
    EXPECT_EQ(toggle("Shafts").isOn(), r.shaft);
    EXPECT_EQ(toggle("Grading").isOn(), r.grading);
    EXPECT_EQ(list("Quality").value(), r.quality);
    EXPECT_EQ(list("Resolution").value(), r.resolution);
    EXPECT_EQ(QualitySettings::level(), r.level);
    EXPECT_EQ(Prefs::getInt("Shaft"), r.shaftKey);
    EXPECT_EQ(Prefs::getInt("Quality"), r.qualityKey);
  }
}

TEST_F(SettingsTest, SwitchChangesAreStoredAsTheStateAtTheEndOfTheFrame) {
  ASSERT_EQ(load(kPanel), "");
  frames(1);
  // With nothing stored the first frame has put the switch to off, so this is a real change.
  toggle("Shafts").setIsOn(true);
  EXPECT_EQ(Prefs::getInt("Shaft"), 0) << "not before the frame ends";
  frames(1);
  EXPECT_EQ(Prefs::getInt("Shaft"), 3);

  // Two opposite changes within one frame leave only the last state to store, here off, which is
  // written as 0.
  toggle("Grading").setIsOn(true);
  toggle("Grading").setIsOn(false);
  frames(1);
  EXPECT_EQ(Prefs::getInt("amplifyColor"), 0);
  EXPECT_FALSE(Prefs::hasKey("Resolution")) << "restoring an equal value raises nothing";
}

// The ambient-sound switch is restored from its key but never stored: a
// change by the player leaves the store as it was.
TEST_F(SettingsTest, TheAmbientSoundSwitchIsRestoredButNeverStored) {
  // Run from both starting states, so that the flip below is tried once as switching on and once
  // as switching off.
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "stored on" : "never stored");
    if (stored)
      Prefs::setInt("AmbientSound", 3);
    else
      Prefs::deleteKey("AmbientSound");
    ASSERT_EQ(load(kPanel), "");
    frames(1);
    EXPECT_EQ(toggle("Ambient").isOn(), stored);
    toggle("Ambient").setIsOn(!stored);
    frames(2);
    // Closing the panel is also a moment at which pending switch changes are stored, so the key is
    // checked after that as well.
    world.find("Panel")->setActive(false);
    EXPECT_EQ(Prefs::hasKey("AmbientSound"), stored);
    EXPECT_EQ(Prefs::getInt("AmbientSound"), stored ? 3 : 0);
  }
}

TEST_F(SettingsTest, ChangeInTheFrameThePanelCloses) {
  ASSERT_EQ(load(kPanel), "");
  frames(1);
  toggle("Shafts").setIsOn(true);
  // No frame runs between the change and the closing, so the pending state has to be written while
  // the panel is being deactivated; otherwise the player's last tap would be lost.
  world.find("Panel")->setActive(false);
  EXPECT_EQ(Prefs::getInt("Shaft"), 3);
}

TEST_F(SettingsTest, QualityIsStoredAndAppliedResolutionOnlyStored) {
  ASSERT_EQ(load(kPanel), "");
  frames(1);
  // Lists store at once: no frame is run before the checks, unlike with the switches.
  list("Quality").setValue(2);
  EXPECT_EQ(Prefs::getInt("Quality"), 2);
  EXPECT_EQ(QualitySettings::level(), 2);
  list("Resolution").setValue(1);
  EXPECT_EQ(Prefs::getInt("Resolution"), 1);
  // Still the 2 set through the quality list: choosing a resolution must not disturb the quality
  // level.
  EXPECT_EQ(QualitySettings::level(), 2);
}

TEST_F(SettingsTest, LoaderFindsTheTaggedCameraWhenNoneIsSet) {
  // The loader's mainCamera field is left out on purpose, so the tag is the one thing that leads
  // it to the camera.
  ASSERT_EQ(load(R"({"id":1,"name":"Eye","tag":"MainCamera","components":[{"type":"Camera"}]},
                    {"name":"Loader","components":[{"type":"SettingsLoader"}]})"),
            "");
  frames(1);
  EXPECT_EQ(get<SettingsLoader>("Loader").mainCamera.get(), world.find("Eye")->getComponent<Camera>());
}

}  // namespace
}  // namespace rl::test
