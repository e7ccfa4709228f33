// Staggered panel entrances: the scale entrance of three panels, the drop
// entrance of the start screen, and the start screen's sound step.
#include "platform/audio.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

using EntranceTest = UiTest;

// Five elements named after the fields, each with a scale of 2.
std::string panel(const std::string& cls, const std::vector<std::string>& fields) {
  std::string objects, refs;
  for (size_t i = 0; i < fields.size(); ++i) {
    // Id 1 belongs to the panel itself, so the elements count from 2: the first field refers to
    // object 2, the second to object 3.
    const std::string id = std::to_string(i + 2);
    // Each entry begins with a comma because the list is appended straight after the panel object
    // in the returned text.
    objects += R"(,{"id":)" + id + R"(,"name":")" + fields[i] + R"(","scale":[2,2,2]})";
    refs += (i ? "," : "") + ("\"" + fields[i] + "\":{\"ref\":" + id + "}");
  }
  return R"({"id":1,"name":"Panel","components":[{"type":")" + cls + R"(","fields":{)" + refs + "}}]}" + objects;
}

TEST_F(EntranceTest, ScalePanelsGrowTheirElementsInFieldOrder) {
  struct Row {
    std::string cls;
    std::vector<std::string> fields;
  };
  const Row rows[] = {
      {"completeanim", {"title", "back", "next", "home", "more"}},
      {"failanm", {"title", "back", "retry", "home", "more"}},
      {"Modeselanim", {"title", "trafic", "freemode", "check", "home"}},
  };
  // Kept as text because they are pasted into the expected description of a tween. The position in
  // the field list picks the delay: the second element of each panel, such as "trafic", waits 0.2
  // s.
  const char* delays[] = {"0.05", "0.2", "0.25", "0.3", "0.35"};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls);
    ASSERT_EQ(load(panel(r.cls, r.fields)), "");
    // The entrances start during the first frame, so no tween time has passed when the
    // descriptions are read.
    frames(1);
    for (size_t i = 0; i < r.fields.size(); ++i) {
      GameObject& element = *world.find(r.fields[i]);
      EXPECT_EQ(tweensOn(element), Lines{std::string("scaleFrom x=0 y=0 time=1 delay=") + delays[i] + " linear none"})
          << r.fields[i];
      EXPECT_EQ(element.transform().localScale(), Vec3(0, 0, 2)) << "hidden at once, z left alone";
    }
  }
}

TEST_F(EntranceTest, LastElementOfTheCompletePanelStartsAfterItsDelayAndEndsASecondLater) {
  ASSERT_EQ(load(panel("completeanim", {"title", "back", "next", "home", "more"})), "");
  frames(1, 0.05f);  // the first frame starts the entrance
  // The tween does not count the frame that started it, so these seven frames make exactly the
  // 0.35 s delay. The 20 after them are the one second of growth up to the full scale of 2.
  frames(7, 0.05f);
  EXPECT_NEAR(world.find("more")->transform().localScale().x, 0, 1e-4f) << "still waiting at 0.35 s";
  frames(20, 0.05f);
  EXPECT_NEAR(world.find("more")->transform().localScale().x, 2, 1e-4f);
}

// The delays do not follow the field order here: "more" enters at 0.35 s, before "sound" at 0.5 s.
// The title already stands at y = 1500 after the first frame, while its delay is still running.
TEST_F(EntranceTest, StartScreenDropsTitleFromAboveAndButtonsFromBelow) {
  ASSERT_EQ(load(panel("menuanim", {"title", "Play", "sound", "more"})), "");
  frames(1);
  EXPECT_EQ(tweensOn(*world.find("title")), Lines{"moveFrom y=1500 time=1 delay=0.05 spring none"});
  EXPECT_EQ(tweensOn(*world.find("Play")), Lines{"moveFrom y=-1500 time=1 delay=0.2 spring none"});
  EXPECT_EQ(tweensOn(*world.find("sound")), Lines{"moveFrom y=-1500 time=1 delay=0.5 spring none"});
  EXPECT_EQ(tweensOn(*world.find("more")), Lines{"moveFrom y=-1500 time=1 delay=0.35 spring none"});
  EXPECT_EQ(world.find("title")->transform().position(), Vec3(0, 1500, 0));
}

TEST_F(EntranceTest, MissingElementIsReportedAndTheOthersStillEnter) {
  // Only "title" refers to an object. The unset fields must each be reported by name without
  // keeping the title from getting its tween.
  ASSERT_EQ(load(R"({"id":1,"name":"Fail","components":[{"type":"failanm","fields":{"title":{"ref":2}}}]},
                    {"id":2,"name":"Title"})"),
            "");
  frames(1);
  EXPECT_EQ(tweensOn(*world.find("Title")).size(), 1u);
  EXPECT_TRUE(loggedContaining("failanm on 'Fail': field 'back' is not set"));
  EXPECT_TRUE(loggedContaining("failanm on 'Fail': field 'more' is not set"));
}

// Only the exact text "On" gives full volume; any other stored value, even "on", gives 0 and is
// left as it was. A missing key counts as on and is written back as "On".
TEST_F(EntranceTest, StartScreenAppliesTheStoredSoundSwitchAtCreation) {
  struct Row {
    const char* name;
    const char* stored;  // nullptr: no key
    float volume;
    const char* after;
  };
  const Row rows[] = {
      {"first launch", nullptr, 1, "On"},
      {"on", "On", 1, "On"},
      {"off", "Off", 0, "Off"},
      {"letter case differs", "on", 0, "on"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Clears what the previous row left behind, so that the row without a stored value really
    // finds no key.
    Prefs::deleteKey("Sound");
    if (r.stored) Prefs::setString("Sound", r.stored);
    // Neither 0 nor 1, so a start screen that did not touch the volume would fail every row. No
    // frame is run after loading, which ties the change to the creation of the object.
    AudioListener::setVolume(0.5f);
    ASSERT_EQ(load(R"({"name":"Start","components":[{"type":"menuanim"}]})"), "");
    EXPECT_EQ(AudioListener::volume(), r.volume);
    EXPECT_EQ(Prefs::getString("Sound"), r.after);
  }
}

}  // namespace
}  // namespace rl::test
