/*
 * Checks buttons, toggles and dropdowns from scene data to the operations they call. Each test
 * loads a scene that holds a Panel next to its controls, works the controls directly or by
 * scripted input over several frames, and then reads the shared call record. Bindings name the
 * Panel by object id and operation name, so the class has to be registered before a scene loads.
 * The record is emptied before each test, and a test that checks in stages either clears it again
 * or counts on from the earlier calls.
 */
#include <string>
#include <vector>

#include "backends/headless/frame_input_queue.h"
#include "engine/gui/gui_service.h"
#include "platform/gui.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

// Kept outside Panel because the scene loader creates the component and the tests hold no pointer
// to it.
std::vector<std::string> g_calls;

// Stands for a screen's behaviour: records the operations its controls call.
class Panel : public Component {
 public:
  void Play() { g_calls.push_back("Play"); }
  void OnButtonClick(std::string name) { g_calls.push_back("OnButtonClick " + name); }
  void Changed() { g_calls.push_back("Changed"); }
  // These strings are the names a binding's "op" is matched against, so renaming one breaks the
  // scene data in the tests. OnButtonClick receives the binding's "arg" as its parameter.
  static void reflect(ClassBuilder<Panel>& c) {
    c.op("Play", &Panel::Play).op("OnButtonClick", &Panel::OnButtonClick).op("Changed", &Panel::Changed);
  }
};

class UiControlsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    g_calls.clear();
    registerClass<Panel>("Panel");
  }
  // Puts the Logic object with id 1 ahead of the given objects, so bindings can always refer to
  // it. The argument is a comma-separated run of JSON objects without the outer brackets, and must
  // not be empty, since a comma already stands before it. Returns the load error, empty on
  // success.
  std::string load(const std::string& objects) {
    world.addScene("S", R"({"objects":[{"id":1,"name":"Logic","components":[{"type":"Panel"}]},)" + objects + "]}");
    return world.loadSceneNow("S").error();
  }
  template <class T>
  T& get(const char* name) {
    // Neither the object nor the component is checked for null, so call this only for a name that
    // is active in the loaded scene and has a T.
    return *world.find(name)->getComponent<T>();
  }
};

TEST_F(UiControlsTest, ButtonClickRunsItsBindingsInOrder) {
  ASSERT_EQ(load(R"({"name":"Pause","components":[{"type":"Button","fields":{"rect":[0,0,100,50],"onClick":[
      {"target":{"ref":1},"component":"Panel","op":"OnButtonClick","arg":"Pause"},
      {"target":{"ref":1},"op":"Play"}]}}]})"),
            "");
  get<Button>("Pause").click();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"OnButtonClick Pause", "Play"}));
  g_calls.clear();
  // click() itself has to refuse here, as no pointer or hit test is involved.
  get<Button>("Pause").setInteractable(false);
  get<Button>("Pause").click();
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(UiControlsTest, PointerClickNeedsPressAndReleaseOnTheSameButton) {
  world.setScreenSize(2560, 1600);  // the design rectangle stretches with the screen
  ASSERT_EQ(load(R"({"name":"Play","components":[{"type":"Button","fields":{"rect":[100,100,200,100],"onClick":[
      {"target":{"ref":1},"op":"Play"}]}}]})"),
            "");
  FrameInputQueue& script = useFrameInputQueue(world);
  // At twice the design size the button spans x 200 to 600 and y 200 to 400. Unstretched it would
  // end at y 200, so this tap lands only if the rectangle really stretches.
  script.tap(2, 0, {250, 250});                 // inside the stretched rectangle
  script.touchDown(5, 0, {250, 250});           // pressed inside...
  script.touchMove(6, 0, {900, 900});
  script.touchUp(7, 0, {900, 900});             // ...released outside
  script.pointerDown(9, {550, 350});            // mouse, inside
  script.pointerUp(10, {550, 350});
  // Runs past the last scripted event, at frame 10; the two calls expected are the tap and the
  // mouse click.
  frames(12);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Play", "Play"}));
}

// Each finger clicks for itself: a finger resting elsewhere (a held pedal) does not stop another
// finger's tap, and two fingers on one button make two clicks.
TEST_F(UiControlsTest, EveryFingerClicksOnItsOwn) {
  ASSERT_EQ(load(R"({"name":"Play","components":[{"type":"Button","fields":{"rect":[100,100,200,100],"onClick":[
      {"target":{"ref":1},"op":"Play"}]}}]})"),
            "");
  FrameInputQueue& script = useFrameInputQueue(world);
  // No touchUp follows, so this finger is down during every later tap.
  script.touchDown(1, 0, {1000, 700});  // held on nothing clickable for the whole run
  script.tap(3, 1, {150, 150});
  // Both fingers are down together before either lifts, so a button that remembered a single
  // pressing finger would lose one of the clicks.
  script.touchDown(6, 2, {150, 150});
  script.touchDown(6, 3, {160, 160});
  script.touchUp(8, 2, {150, 150});
  script.touchUp(8, 3, {160, 160});
  frames(12);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Play", "Play", "Play"}));
}

// A button that takes any release answers a finger that came down elsewhere, once; others do not.
TEST_F(UiControlsTest, AButtonTakingAnyReleaseAnswersAFingerSlidOntoIt) {
  // The two buttons call different operations, so a wrong click on "Plain" would show up as
  // "Changed" in the record.
  ASSERT_EQ(load(R"({"name":"Any","components":[{"type":"Button","fields":{"rect":[100,100,200,100],
      "clickOnAnyRelease":true,"onClick":[{"target":{"ref":1},"op":"Play"}]}}]},
      {"name":"Plain","components":[{"type":"Button","fields":{"rect":[600,100,200,100],"onClick":[
      {"target":{"ref":1},"op":"Changed"}]}}]})"),
            "");
  FrameInputQueue& script = useFrameInputQueue(world);
  script.touchDown(1, 0, {1000, 700});
  script.touchMove(2, 0, {150, 150});
  script.touchUp(3, 0, {150, 150});  // slid onto "Any"
  // This release counts both as a press and release on the button and as a release of any kind,
  // yet it may raise only one click.
  script.tap(5, 1, {150, 150});      // a plain tap on it: one click, not two
  script.touchDown(7, 2, {1000, 700});
  script.touchMove(8, 2, {650, 150});
  script.touchUp(9, 2, {650, 150});  // slid onto "Plain": no click
  frames(12);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Play", "Play"}));
}

// The rectangle is the element's design place: it follows its object's moves and scaling from
// there, so tweened entrances show and clicks land where the element is drawn.
TEST_F(UiControlsTest, ElementsFollowTheirObjectFromTheirDesignPlace) {
  world.setScreenSize(640, 400);  // half the design screen
  ASSERT_EQ(load(R"({"name":"Play","position":[5,5,0],"components":[{"type":"Button","fields":{
      "rect":[100,200,200,100],"onClick":[{"target":{"ref":1},"op":"Play"}]}}]},
      {"name":"Hud","position":[0.1,0.1,1],"scale":[0,0,1],
       "components":[{"type":"ScreenTexture","fields":{"pixelInset":[-10,-10,20,20]}},
                     {"type":"Button","fields":{"rect":[0,0,40,40]}}]})"),
            "");
  // Asks afresh on each call, so every check sees the object's latest position and scale.
  auto rectOf = [&](const char* name) { return get<Button>(name).screenRect(); };
  EXPECT_EQ(rectOf("Play"), (Rect{50, 100, 100, 50})) << "where it stood when enabled is its rectangle";
  Transform& t = world.find("Play")->transform();
  // 1500 design pixels are 750 on this half-size screen, and 100 + 750 = 850.
  t.setPosition(Vec3(5, 1505, 0));  // an entrance from 1500 design pixels above
  EXPECT_EQ(rectOf("Play"), (Rect{50, 850, 100, 50}));
  t.setPosition(Vec3(5, 5, 0));
  // The drawn centre is (100, 125). Half of the 100 width leaves 50, from 75 to 125, and the
  // height shrinks to 0 at y 125.
  t.setLocalScale(Vec3(0.5f, 0, 1));
  EXPECT_EQ(rectOf("Play"), (Rect{75, 125, 50, 0})) << "scaled about its centre";
  t.setLocalScale(Vec3(1, 1, 1));
  // Play lost its height at scale 0, but an object that carries a screen texture uses scale 0 to
  // mean no stretch, so the button on it keeps its 40 x 40 design size, 20 x 20 here.
  EXPECT_EQ(rectOf("Hud"), (Rect{0, 0, 20, 20})) << "laid out as a screen texture at scale 0: its size stays";

  t.setPosition(Vec3(405, 5, 0));  // 400 design pixels right
  FrameInputQueue& script = useFrameInputQueue(world);
  // The move is 200 screen pixels, which takes the button from x 50 to 150 over to x 250 to 350.
  // This tap must miss and the next one hit, giving a single call.
  script.tap(1, 0, {100, 125});  // its old place
  script.tap(3, 0, {300, 125});  // where it is now
  frames(6);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Play"}));
  const GuiDraw* drawn = nullptr;
  for (const GuiDraw& d : world.service<GuiService>()->drawList())
    if (d.objectPath == "Play") drawn = &d;
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->rect, (Rect{250, 100, 100, 50}));
}

TEST_F(UiControlsTest, ToggleRaisesItsChangeOnlyOnARealChange) {
  ASSERT_EQ(load(R"({"id":2,"name":"Check","active":false},
      {"name":"Shaft","components":[{"type":"Toggle","fields":{"isOn":false,"graphic":{"ref":2},
       "onValueChanged":[{"target":{"ref":1},"op":"Changed"}]}}]})"),
            "");
  Toggle& t = get<Toggle>("Shaft");
  // The switch is already off, so setting it off again must not raise the change.
  t.setIsOn(false);
  EXPECT_TRUE(g_calls.empty());
  t.setIsOn(true);
  t.setIsOn(true);
  EXPECT_EQ(g_calls.size(), 1u);
  // The lookup passes over inactive objects, so finding the check mark at all means the toggle has
  // switched it on; the last check relies on the same rule.
  EXPECT_TRUE(world.find("Check")) << "the check mark shows while on";
  // A click flips the state, and so raises the change and hides the mark again.
  t.onClick();
  EXPECT_FALSE(t.isOn());
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_FALSE(world.find("Check"));
}

TEST_F(UiControlsTest, DropdownClampsAndRaisesOnlyOnARealChange) {
  ASSERT_EQ(load(R"({"name":"Quality","components":[{"type":"Dropdown","fields":{
      "options":["Fastest","Fast","Good"],"value":9,
      "onValueChanged":[{"target":{"ref":1},"op":"Changed"}]}}]})"),
            "");
  Dropdown& d = get<Dropdown>("Quality");
  // With three options the last index is 2, so 9 becomes 2. Loading raises no change, even though
  // the value was corrected.
  EXPECT_EQ(d.value(), 2) << "scene data past the list is brought onto it";
  EXPECT_TRUE(g_calls.empty());
  struct Step {
    int set, value;
    size_t calls;
  };
  // Each step holds the value set, the value expected, and the calls made so far in total. Going
  // from 0, 7 is held to 2 and counts as a change; 5 is then held to 2 as well, where the list
  // already stands, so the total stays at 2.
  const Step steps[] = {{2, 2, 0}, {0, 0, 1}, {0, 0, 1}, {7, 2, 2}, {5, 2, 2}, {-3, 0, 3}};
  for (const Step& s : steps) {
    d.setValue(s.set);
    EXPECT_EQ(d.value(), s.value) << "set " << s.set;
    EXPECT_EQ(g_calls.size(), s.calls) << "set " << s.set;
  }
  // The steps end on 0, and a click moves on to the next option, 1.
  d.onClick();
  EXPECT_EQ(d.value(), 1);
}

TEST_F(UiControlsTest, BindingsThatCannotBeServedAreRefusedAtLoad) {
  // The operation name is misspelt on purpose. Refusing it at load, with the target's name in the
  // message, points to the faulty scene data before anyone clicks.
  std::string err = load(R"({"name":"B","components":[{"type":"Button","fields":{"onClick":[
      {"target":{"ref":1},"component":"Panel","op":"Pley"}]}}]})");
  EXPECT_NE(err.find("binding target 'Logic' has no 'Panel' with operation 'Pley'"), std::string::npos) << err;
  // Without a target there is no object to search for the operation, so this is refused with a
  // message of its own.
  err = load(R"({"name":"B","components":[{"type":"Button","fields":{"onClick":[{"op":"Play"}]}}]})");
  EXPECT_NE(err.find("a binding needs a 'target' object"), std::string::npos) << err;
}

TEST_F(UiControlsTest, AGoneTargetIsReportedAndTheOtherBindingsStillRun) {
  ASSERT_EQ(load(R"({"id":3,"name":"Other","components":[{"type":"Panel"}]},
      {"name":"B","components":[{"type":"Button","fields":{"onClick":[
      {"target":{"ref":3},"op":"Changed"},{"target":{"ref":1},"op":"Play"}]}}]})"),
            "");
  // The target has to exist while the scene loads and go afterwards, or the load itself would
  // refuse the binding. The frame that follows lets the removal take effect before the click.
  destroy(world.find("Other"));
  frames(1);
  get<Button>("B").click();
  // The binding to the gone object comes first in the list, so "Play" in the record shows that the
  // run went on past it.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Play"}));
  EXPECT_TRUE(logged("[error] 'B': bound call of any component with operation 'Changed' has no target object "
                     "(gone or never set)"));
}

}  // namespace
}  // namespace rl
