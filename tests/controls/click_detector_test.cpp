// The screen-texture click detector: which touches dispatch, which texture
// under the finger names the button, and when the candidates are gathered.
#include <nlohmann/json.hpp>

#include "controls/gui_click_detector.h"
#include "support/game_fixture.h"

namespace rl::test {
namespace {

using nlohmann::json;

// Lays screen textures over one square, taps or asks at a point, and checks which name the
// detector picks. loadScene turns a list of Tex into a scene with one detector. From there the
// tests either push touches and read the dispatched names from the world's log, or call ButtonAt
// directly and leave the dispatcher out. Since the textures share their square, only depth, tag,
// visibility and the time of gathering decide between them.
constexpr Vec2 kInside{150, 150};   // inside every texture of these scenes
constexpr Vec2 kOutside{900, 700};  // outside all of them

// The defaults describe a texture that can be hit, so a row spells out only what it changes. Rows
// fill the fields by position: {"Over", "Untagged", 5, 0.5f, true, false} is a shown object whose
// component is disabled.
struct Tex {
  std::string name;
  std::string tag = "Untagged";
  float z = 1;
  float alpha = 0.5f;
  bool active = true;
  bool enabled = true;
};

class ClickDetectorTest : public GameTest {
 protected:
  // A scene of textures over the same square, the detector first or last.
  void loadScene(const std::vector<Tex>& textures, bool detectorFirst = true) {
    json objects = json::array();
    const json detector = {{"name", "Detector"}, {"components", {{{"type", "GUIClickDetector"}}}}};
    if (detectorFirst) objects.push_back(detector);
    // The x and y scale of 0 leaves the size to pixelInset, a square from 100 to 200 both ways,
    // which holds kInside at 150. The z position is the depth that ranks the textures.
    for (const Tex& t : textures)
      objects.push_back({{"name", t.name},
                         {"tag", t.tag},
                         {"active", t.active},
                         {"scale", {0, 0, 1}},
                         {"position", {0, 0, t.z}},
                         {"components",
                          {{{"type", "ScreenTexture"},
                            {"enabled", t.enabled},
                            {"fields", {{"pixelInset", {100, 100, 100, 100}}, {"color", {0.5, 0.5, 0.5, t.alpha}}}}}}}});
    if (!detectorFirst) objects.push_back(detector);
    world.addScene("GUI", json{{"objects", objects}}.dump());
    ASSERT_EQ(world.loadSceneNow("GUI").error(), "");
    frames(1);
  }
  // The names dispatched by one tap at the point.
  std::vector<std::string> dispatchedByTap(Vec2 at) {
    // Works because the dispatcher logs each name it is given. A button whose action logs as well,
    // such as Btn_Levels, would add its own line to the result.
    const size_t before = logLines().size();
    tap(at);
    return {logLines().begin() + static_cast<long>(before), logLines().end()};
  }
  GUIClickDetector& detector() { return *object("Detector")->getComponent<GUIClickDetector>(); }
};

TEST_F(ClickDetectorTest, OnlyEndedTouchesDispatchTheButtonUnderTheirLastPosition) {
  // The dispatcher does nothing for this name beyond logging it, so the log line alone stands for
  // the dispatch.
  loadScene({{"Btn_Start"}});
  EXPECT_TRUE(StaticVariables::forMobile);

  input().push(InputEvent::touchDown(0, kInside));
  frames(1);
  input().push(InputEvent::touchMove(0, kInside + Vec2(5, 5)));
  frames(1);
  EXPECT_FALSE(logged("Btn_Start")) << "a touch still down dispatches nothing";

  input().push(InputEvent::touchCancel(0));
  frames(2);
  EXPECT_FALSE(logged("Btn_Start")) << "a cancelled touch dispatches nothing";

  // Pressed outside, lifted over the button: the lift position counts.
  input().push(InputEvent::touchDown(1, kOutside));
  // This frame lets the press be seen outside the button before the move and the lift arrive
  // together in the next one.
  frames(1);
  input().push(InputEvent::touchMove(1, kInside));
  input().push(InputEvent::touchUp(1, kInside));
  frames(1);
  EXPECT_EQ(world.log().count("Btn_Start"), 1u);
  frames(3);
  EXPECT_EQ(world.log().count("Btn_Start"), 1u) << "one dispatch per finished touch";

  EXPECT_TRUE(dispatchedByTap(kOutside).empty()) << "no texture hit: nothing reaches the dispatcher";
}

TEST_F(ClickDetectorTest, EveryTouchEndingInAFrameDispatches) {
  loadScene({{"Btn_Levels"}});
  input().push(InputEvent::touchDown(3, kInside));
  // Two fingers on the same button, lifted in the opposite order. Neither is dropped as a
  // duplicate: the name and the action's own line both come up twice.
  input().push(InputEvent::touchDown(7, kInside + Vec2(10, 0)));
  frames(1);
  input().push(InputEvent::touchUp(7, kInside + Vec2(10, 0)));
  input().push(InputEvent::touchUp(3, kInside));
  frames(1);
  EXPECT_EQ(world.log().count("Btn_Levels"), 2u);
  EXPECT_EQ(world.log().count("levels..."), 2u);
}

TEST_F(ClickDetectorTest, CandidatesSkipExcludedTagsHiddenAndInvisibleTextures) {
  struct Row {
    // The winner tells whether this texture was gathered: at depth 5 it beats "Below" at 1 if it
    // is a candidate at all, and "Below" can win only when it is not.
    Tex over;  // lies above "Below" at z 5
    const char* wins;
  };
  const Row rows[] = {
      {{"Over", "BG", 5}, "Below"},
      {{"Over", "stuntBoard", 5}, "Below"},
      {{"Over", "levelBoard", 5}, "Below"},
      {{"Over", "Blood", 5}, "Below"},
      {{"Over", "bg", 5}, "Over"},  // tags match exactly
      {{"Over", "Player", 5}, "Over"},
      {{"Over", "Untagged", 5, 0}, "Below"},              // alpha 0
      {{"Over", "Untagged", 5, 0.01f}, "Over"},           // barely visible still counts
      {{"Over", "Untagged", 5, 0.5f, true, false}, "Below"},  // component disabled
      {{"Over", "Untagged", 5, 0.5f, false}, "Below"},        // object hidden
  };
  for (const Row& r : rows) {
    loadScene({{"Below", "Untagged", 1}, r.over});
    EXPECT_EQ(detector().ButtonAt(kInside), std::optional<std::string>(r.wins)) << r.over.tag << " alpha " << r.over.alpha;
  }
}

TEST_F(ClickDetectorTest, GreatestDepthWinsAndTiesGoToTheFirstCollected) {
  // Depth 7 beats 2 and -3 from the middle of the list, so neither the first nor the last place
  // explains the win.
  loadScene({{"A", "Untagged", 2}, {"B", "Untagged", 7}, {"C", "Untagged", -3}});
  EXPECT_EQ(detector().ButtonAt(kInside), "B");
  loadScene({{"First", "Untagged", 4}, {"Second", "Untagged", 4}, {"Low", "Untagged", 1}});
  EXPECT_EQ(detector().ButtonAt(kInside), "First");
  EXPECT_EQ(detector().ButtonAt(kOutside), std::nullopt);
}

TEST_F(ClickDetectorTest, CandidatesAreThoseShownWhenTheDetectorWasEnabled) {
  // The detector may come up before or after the textures of its own scene; the candidates must be
  // the same either way.
  for (bool detectorFirst : {true, false}) {
    loadScene({{"Shown", "Untagged", 1}, {"Later", "Untagged", 5, 0.5f, false}}, detectorFirst);
    EXPECT_EQ(detector().ButtonAt(kInside), "Shown") << "detector first in the scene: " << detectorFirst;

    // Shown after the detector came up: not a candidate yet.
    object("Later")->setActive(true);
    GameObject* created = world.createObject("Created");
    created->transform().setLocalScale(Vec3(0, 0, 1));
    // Depths are 1 for "Shown", 5 for "Later" and 9 for "Created", so each answer below names the
    // deepest texture the detector knows of at that moment.
    created->transform().setPosition(Vec3(0, 0, 9));
    created->addComponent<ScreenTexture>()->setPixelInset({100, 100, 100, 100});
    EXPECT_EQ(detector().ButtonAt(kInside), "Shown");

    detector().setEnabled(false);
    detector().setEnabled(true);
    EXPECT_EQ(detector().ButtonAt(kInside), "Created") << "enabling again gathers them";

    // A gathered texture destroyed later is simply gone.
    world.destroy(created);
    frames(1);
    // Nothing is gathered again here. "Later" wins because enabling the detector had picked it up
    // along with "Created".
    EXPECT_EQ(detector().ButtonAt(kInside), "Later");
  }
}

}  // namespace
}  // namespace rl::test
