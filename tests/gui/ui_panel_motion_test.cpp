// Elements of the button-based screens inside a panel that moves and fades:
// the panel carries every kind of child alike, each child keeps its designed
// place whatever the panel did before the child came up, and only what the
// player can see takes a tap.
#include <string>
#include <vector>

#include "backends/headless/frame_input_queue.h"
#include "engine/gui/gui_service.h"
#include "platform/gui.h"
#include "platform/tween.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

std::vector<std::string> g_calls;

// Stands for a sliding panel's hide step: at creation it waits one screen to the right.
class WaitsAside : public Component {
 public:
  void awake() override {
    Vec3 p = transform().position();
    transform().setPosition(p + Vec3(1, 0, 0));
  }
  static void reflect(ClassBuilder<WaitsAside>&) {}
};

class Recorder : public Component {
 public:
  void Changed() { g_calls.push_back("Changed " + gameObject().name()); }
  static void reflect(ClassBuilder<Recorder>& c) { c.op("Changed", &Recorder::Changed); }
};

class UiPanelMotionTest : public test::WorldTest {
 protected:
  void SetUp() override {
    g_calls.clear();
    registerClass<WaitsAside>("WaitsAside");
    registerClass<Recorder>("Recorder");
  }
  std::string load(const std::string& objects) {
    world.addScene("S", R"({"objects":[)" + objects + "]}");
    return world.loadSceneNow("S").error();
  }
  Rect textureRect(const char* name) { return world.find(name)->getComponent<ScreenTexture>()->screenRect(); }
  Rect elementRect(const char* name) { return world.find(name)->getComponent<UIElement>()->screenRect(); }
};

void expectNear(Rect a, Rect b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 0.01f) << what;
  EXPECT_NEAR(a.y, b.y, 0.01f) << what;
  EXPECT_NEAR(a.width, b.width, 0.01f) << what;
  EXPECT_NEAR(a.height, b.height, 0.01f) << what;
}

// A panel at (0.5, 0.25) of the screen with a picture and one element drawn over it at the same
// design place (740, 300, 200, 100); the panel's hide step runs before its children come up.
TEST_F(UiPanelMotionTest, APanelCarriesEveryKindOfChildAlikeFromItsDesignedPlace) {
  struct Case {
    const char* kind;
    const char* anchor;  // nullptr: stretched with the screen
    int width, height;
  };
  const Case cases[] = {{"Button", nullptr, 1280, 800},   {"Toggle", nullptr, 1280, 800},
                        {"Dropdown", nullptr, 1280, 800}, {"Label", nullptr, 1280, 800},
                        {"Image", nullptr, 1280, 800},    {"Button", "MiddleRight", 2400, 1080},
                        {"Toggle", "MiddleRight", 800, 480}, {"Dropdown", "UpperLeft", 2400, 1080}};
  for (const Case& c : cases) {
    const std::string what = std::string(c.kind) + (c.anchor ? std::string(" held ") + c.anchor : " stretched") +
                             " at " + std::to_string(c.width) + "x" + std::to_string(c.height);
    world.setScreenSize(c.width, c.height);
    const std::string anchor = c.anchor ? std::string(R"({"type":"ScreenAnchor","fields":{"anchor":")") + c.anchor +
                                              R"("}},)"
                                        : "";
    const std::string element = std::string(R"({"type":")") + c.kind + R"(","fields":{"rect":[740,300,200,100]}})";
    ASSERT_EQ(load(R"({"id":1,"name":"Panel","position":[0.5,0.25,0],"components":[)" + anchor +
                   R"({"type":"WaitsAside"}]},
        {"name":"Back","parent":1,"position":[0,0,1],"scale":[0,0,1],
         "components":[{"type":"ScreenTexture","fields":{"pixelInset":[100,100,200,100]}}]},
        {"name":"Element","parent":1,"components":[)" + element + R"(]},
        {"id":2,"name":"Row","parent":1},
        {"name":"Later","parent":2,"active":false,"components":[)" + element + "]}"),
              "")
        << what;
    const float screen = c.anchor ? ScreenLayout::kDesignWidth * ScreenLayout::scale(c.width, c.height)
                                  : static_cast<float>(c.width);
    const Rect back = textureRect("Back");
    expectNear(elementRect("Element"), back, what + ": waiting aside with its picture");
    EXPECT_GT(back.x, static_cast<float>(c.width)) << what << ": off the right edge";

    GameObject& panel = *world.find("Panel");
    panel.transform().setPosition(Vec3(0.5f, 0.25f, 0));  // slid in
    const Rect home = textureRect("Back");
    EXPECT_NEAR(back.x - home.x, screen, 0.01f) << what << ": one screen";
    expectNear(elementRect("Element"), home, what + ": in its designed place");
    world.find("Row")->transform().find("Later")->gameObject().setActive(true);
    expectNear(elementRect("Later"), home, what + ": shown after the panel moved, still its designed place");

    panel.transform().setPosition(Vec3(0.5f, 0.75f, 0));  // half a screen up
    expectNear(elementRect("Element"), textureRect("Back"), what + ": carried up alike");
    expectNear(elementRect("Later"), textureRect("Back"), what + ": the later one too");
  }
}

// Taps through the GUI service reach only what the player sees: a switch or list whose look, or
// whose panel's look, is faded out takes none, nor one in a hidden group; a hit area (which
// draws nothing itself) over a shown picture does.
TEST_F(UiPanelMotionTest, OnlyWhatThePlayerSeesTakesATap) {
  ASSERT_EQ(load(R"({"id":1,"name":"Logic","components":[{"type":"Recorder"}]},
      {"id":2,"name":"Panel","components":[{"type":"Image","fields":{"rect":[0,0,1280,800],"color":[1,1,1,1]}}]},
      {"name":"Shown","parent":2,"components":[{"type":"Image","fields":{"rect":[100,100,80,80]}},
        {"type":"Toggle","fields":{"rect":[100,100,80,80],"onValueChanged":[{"target":{"ref":1},"op":"Changed"}]}}]},
      {"name":"Clear","parent":2,"components":[{"type":"Image","fields":{"rect":[300,100,80,80],"color":[1,1,1,0]}},
        {"type":"Toggle","fields":{"rect":[300,100,80,80],"onValueChanged":[{"target":{"ref":1},"op":"Changed"}]}}]},
      {"id":3,"name":"FadedPanel","position":[0.5,0,0],"scale":[0,0,1],
       "components":[{"type":"ScreenTexture","fields":{"color":[0.5,0.5,0.5,0]}}]},
      {"name":"UnderFaded","parent":3,"components":[
        {"type":"Dropdown","fields":{"rect":[500,100,80,80],"options":["a","b"],
         "onValueChanged":[{"target":{"ref":1},"op":"Changed"}]}}]},
      {"id":4,"name":"Hidden","active":true},
      {"name":"InHidden","parent":4,"components":[
        {"type":"Toggle","fields":{"rect":[700,100,80,80],"onValueChanged":[{"target":{"ref":1},"op":"Changed"}]}}]},
      {"id":5,"name":"Picture","position":[0.703125,0.125,0],"scale":[0,0,1],
       "components":[{"type":"ScreenTexture","fields":{"pixelInset":[0,0,80,80]}}]},
      {"name":"HitArea","parent":5,"components":[{"type":"Button","fields":{"rect":[900,100,80,80],"hitArea":true,
        "onClick":[{"target":{"ref":1},"op":"Changed"}]}}]})"),
            "");
  world.find("Hidden")->setActive(false);
  FrameInputQueue& script = useFrameInputQueue(world);
  auto tapAll = [&](int frame) {
    for (float x : {140.0f, 340.0f, 540.0f, 740.0f, 940.0f}) {
      script.tap(frame, 0, {x, 140});
      frame += 2;
    }
  };
  tapAll(1);
  frames(12);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Changed Logic", "Changed Logic"}));
  EXPECT_FALSE(world.find("Shown")->getComponent<Toggle>()->isOn()) << "the shown switch flips off";
  EXPECT_TRUE(world.find("Clear")->getComponent<Toggle>()->isOn()) << "a clear switch stays on";

  bool drawn = false;
  for (const GuiDraw& d : world.service<GuiService>()->drawList()) drawn = drawn || d.objectPath == "Picture/HitArea";
  EXPECT_FALSE(drawn) << "a hit area draws nothing of its own";

  // The panel faded out by a tween: its switch takes no tap until it is faded back.
  g_calls.clear();
  Tween::fadeTo(*world.find("Panel"), 0, {.time = 0});
  script.tap(14, 0, {140, 140});
  frames(4);
  EXPECT_TRUE(g_calls.empty()) << "the faded panel's switch";
  Tween::fadeTo(*world.find("Panel"), 1, {.time = 0});
  script.tap(18, 0, {140, 140});
  frames(4);
  EXPECT_EQ(g_calls.size(), 1u) << "faded back in, it answers again";
}

}  // namespace
}  // namespace rl
