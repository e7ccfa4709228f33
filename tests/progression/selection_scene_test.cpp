// The vehicle selection as scene data: the unlock check, the lock text and
// the stored-distance display read from a scene file, reached by name.
#include "platform/gui.h"
#include "progression/unlock_text.h"
#include "state/game_save_data.h"
#include "support/progress_fixture.h"

namespace rl {
namespace {

class SelectionSceneTest : public test::ProgressTest {};

TEST_F(SelectionSceneTest, UnlocksAndTextsComeFromTheStoredDistance) {
  // 120 km is past the thresholds of car 5 (50 km) and car 2 (100 km) but short of car 6 (250 km),
  // so the three flags read below are 1, 1 and 0.
  Prefs::setFloat(GameSaveData::prefs_driven, 120);
  // Object 2 refers to its own id, and the reference resolves to the ScreenText on that same
  // object.
  world.addScene("CarSelection", R"({"objects":[
    {"id":1,"name":"Locks","components":[{"type":"LockCheck"}]},
    {"id":2,"name":"LockText","components":[{"type":"ScreenText"},
      {"type":"UnlockText","fields":{"_levelDescription":{"ref":2}}}]},
    {"id":3,"name":"Distance","components":[{"type":"ScreenText"},{"type":"DisplayDrivenDistance"}]}
  ]})");
  ASSERT_EQ(world.loadSceneNow("CarSelection").error(), "");
  frames(1);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_v2), 1);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_v5), 1);
  EXPECT_EQ(Prefs::getInt(GameSaveData::prefs_v6), 0);
  EXPECT_EQ(world.find("Distance")->getComponent<ScreenText>()->text(), "120.00 Km");

  ScreenText* text = world.find("LockText")->getComponent<ScreenText>();
  EXPECT_EQ(text->text(), "CAR UNLOCKED");
  ASSERT_TRUE(UnlockText::mscript_lockText);
  // Here the method is found by its name and given an int; the call below is direct. Both write to
  // the same screen text.
  EXPECT_TRUE(UnlockText::mscript_lockText->call("TextChange", 6));
  EXPECT_EQ(text->text(), " Drive 250 km \n to unlock this car\n");
  UnlockText::mscript_lockText->TextChange(2);
  EXPECT_EQ(text->text(), "CAR UNLOCKED ");
}

}  // namespace
}  // namespace rl
