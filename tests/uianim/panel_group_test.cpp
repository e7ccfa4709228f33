// Groups of sliding elements (UIparent), the replayed entries of
// ButtonAnims, a panel opened and closed by one button (PanelSwitch) and
// objects shown along with another (ShowAlong) and held looks, built from
// scene data as the menus are.
#include "uianim/button_anims.h"
#include "uianim/panel_switch.h"
#include "uianim/ui_parent.h"
#include "platform/gui.h"
#include "platform/render.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

using PanelGroupTest = UiTest;

// A group whose second child has no MoveUIBase.
constexpr const char* kGroup = R"(
  {"id":1,"name":"Group","components":[{"type":"UIparent"}]},
  {"id":2,"name":"Left","parent":1,"position":[0.25,0.5,0],
   "components":[{"type":"MoveUIBase","fields":{"xDir":true,"left":true,"revdelay":0.5}}]},
  {"id":3,"name":"Plain","parent":1},
  {"id":4,"name":"Down","parent":1,"position":[0.5,0.75,0],
   "components":[{"type":"MoveUIBase","fields":{"yDir":true,"time":0.5}}]})";

// Of the children Left, Plain and Down, Plain leaves an empty entry in _moveGUI that keeps its
// place in the list and ends the walk, so Down is reached by neither the exit nor the entry.
TEST_F(PanelGroupTest, EnablingSendsTheChildrenOutFromTheirDesignedPlacesUpToAnEmptyEntry) {
  ASSERT_EQ(load(kGroup), "");
  // The group is enabled before its children wake; the exit must still
  // measure from their designed places, not from 0.
  EXPECT_EQ(tweensOn(*world.find("Left")), Lines{"moveTo x=-0.75 time=1 delay=0.5 linear none"});
  EXPECT_TRUE(tweensOn(*world.find("Down")).empty()) << "the exit ends at the empty entry before it";
  EXPECT_TRUE(loggedContaining("UIparent on 'Group': child 'Plain' has no MoveUIBase"));
  ASSERT_EQ(get<UIparent>("Group")._moveGUI.size(), 3u);
  EXPECT_FALSE(get<UIparent>("Group")._moveGUI[1]);

  // Long enough for the exit's 0.5 s delay and 1 s move. The target is the place the hide step
  // used, 0.25 - 1 = -0.75.
  frames(8, 0.25f);
  EXPECT_FLOAT_EQ(world.find("Left")->transform().position().x, -0.75f);
  get<UIparent>("Group").MoveInGUI();
  frames(4, 0.25f);
  EXPECT_EQ(world.find("Left")->transform().position(), Vec3(0.25f, 0.5f, 0));
  EXPECT_EQ(world.find("Down")->transform().position(), Vec3(0.5f, -0.25f, 0))
      << "the child after the empty entry stays where its hide step put it";
}

TEST_F(PanelGroupTest, ChildrenAddedAfterEnablingAreNotMoved) {
  ASSERT_EQ(load(kGroup), "");
  GameObject* late = make("Late", Vec3(0.5f, 0, 0), &world.find("Group")->transform());
  // Held inactive until xDir is set. Waking then puts it at 0.5 + 1 = 1.5 by the hide step, which
  // sets the position without a tween, so a tween found below would have to come from MoveOutGUI.
  late->setActive(false);
  late->addComponent<MoveUIBase>()->xDir = true;
  late->setActive(true);
  get<UIparent>("Group").MoveOutGUI();
  EXPECT_TRUE(tweensOn(*late).empty());
}

// Button is a child of the panel and slides in from the right; the backdrop's renderer starts
// disabled, so finding it enabled shows that the panel switched it on.
constexpr const char* kPanel = R"(
  {"id":1,"name":"Panel","components":[{"type":"ButtonAnims","fields":{
     "_buttons":[{"ref":2}],"blackScreen":true,"_blackTexture":{"ref":3}}}]},
  {"id":2,"name":"Button","parent":1,"position":[0.5,0,0],"components":[{"type":"MoveUIBase","fields":{"xDir":true}}]},
  {"id":3,"name":"Backdrop","components":[{"type":"MeshRenderer","enabled":false}]})";

TEST_F(PanelGroupTest, ButtonAnimsReplaysOnlyFromTheSecondShowingAndOwnsTheBackdrop) {
  ASSERT_EQ(load(kPanel), "");
  Renderer* backdrop = world.find("Backdrop")->getComponent<Renderer>();
  EXPECT_TRUE(backdrop->enabled());
  EXPECT_TRUE(tweensOn(*world.find("Button")).empty()) << "the first showing is the elements' own";
  // Not set in the data: true here means that a first showing has been had, so the next one
  // replays the entries.
  EXPECT_TRUE(get<ButtonAnims>("Panel").firstTime);

  GameObject* panel = world.find("Panel");
  // Hiding and showing take effect in the call, with no frame between; the second showing starts
  // the button's move back to its designed 0.5.
  panel->setActive(false);
  EXPECT_FALSE(backdrop->enabled());
  panel->setActive(true);
  EXPECT_TRUE(backdrop->enabled());
  EXPECT_EQ(tweensOn(*world.find("Button")), Lines{"moveTo x=0.5 time=1 delay=0 linear none"});
}

TEST_F(PanelGroupTest, ButtonAnimsSetToFirstTimeReplaysAtOnceAndReportsAMissingBackdrop) {
  // With firstTime set the panel behaves as one that has been shown before, so loading alone
  // starts the entry. blackScreen without _blackTexture costs a log line; the load still succeeds.
  ASSERT_EQ(load(R"(
    {"id":1,"name":"Panel","components":[{"type":"ButtonAnims","fields":{
       "_buttons":[{"ref":2}],"firstTime":true,"blackScreen":true}}]},
    {"id":2,"name":"Button","position":[0.5,0,0],"components":[{"type":"MoveUIBase","fields":{"xDir":true}}]})"),
            "");
  EXPECT_EQ(tweensOn(*world.find("Button")), Lines{"moveTo x=0.5 time=1 delay=0 linear none"});
  EXPECT_TRUE(loggedContaining("ButtonAnims on 'Panel': blackScreen is set but _blackTexture has no renderer"));
}

// One button slides a panel in, and the next tap takes it out to where it waited.
TEST_F(PanelGroupTest, APanelSwitchTakesItsPanelInAndOutInTurn) {
  ASSERT_EQ(load(R"(
    {"id":1,"name":"Panel","position":[0.5,0,0],"components":[{"type":"MoveUIBase","fields":{"xDir":true,"time":0.5}}]},
    {"id":2,"name":"Switch","components":[{"type":"PanelSwitch","fields":{"_panel":{"ref":1}}}]},
    {"name":"Unset","components":[{"type":"PanelSwitch"}]})"),
            "");
  EXPECT_FLOAT_EQ(world.find("Panel")->transform().position().x, 1.5f) << "out until asked for";
  PanelSwitch& s = get<PanelSwitch>("Switch");
  s.Switch();
  EXPECT_TRUE(s.mb_open);
  EXPECT_EQ(tweensOn(*world.find("Panel")), Lines{"moveTo x=0.5 time=0.5 delay=0 linear none"});
  // 0.75 s outlasts the move of 0.5 s, so the second tap finds the panel at rest in its open
  // place.
  frames(3, 0.25f);
  s.Switch();
  EXPECT_FALSE(s.mb_open);
  EXPECT_EQ(tweensOn(*world.find("Panel")), Lines{"moveTo x=1.5 time=0.5 delay=0 linear none"});
  // Without a panel the tap is answered with a log line.
  get<PanelSwitch>("Unset").Switch();
  EXPECT_TRUE(loggedContaining("PanelSwitch on 'Unset': _panel is not set"));
}

// Objects shown along with another come and go with it, whichever way it is shown or hidden.
TEST_F(PanelGroupTest, ShowAlongShowsItsObjectsOnlyWhileItsOwnObjectIsShown) {
  // Text and Other stand outside Stage, so ShowAlong on Mark is what links them. Mark itself is
  // not switched; it comes and goes with its parent. The null entry is reported and does not keep
  // the others from being shown.
  ASSERT_EQ(load(R"(
    {"id":1,"name":"Stage","active":false},
    {"name":"Mark","parent":1,"components":[{"type":"ShowAlong","fields":{"_objects":[{"ref":2},{"ref":3},null]}}]},
    {"id":2,"name":"Text","active":false},
    {"id":3,"name":"Other","active":false})"),
            "");
  // Walks the world's objects so as to find inactive ones, as the three looked up here start that
  // way. The walk hands out const objects, hence the cast. An unknown name gives nullptr, which is
  // dereferenced below, so the names must match the data.
  auto named = [&](const char* name) {
    GameObject* found = nullptr;
    world.forEachObject([&](const GameObject& g) {
      if (g.name() == name) found = const_cast<GameObject*>(&g);
    });
    return found;
  };
  GameObject &stage = *named("Stage"), &text = *named("Text"), &other = *named("Other");
  EXPECT_FALSE(text.activeSelf()) << "hidden while its stage is";
  stage.setActive(true);
  EXPECT_TRUE(text.activeInHierarchy());
  EXPECT_TRUE(other.activeInHierarchy());
  EXPECT_TRUE(loggedContaining("ShowAlong on 'Stage/Mark': an entry of _objects is empty"));
  stage.setActive(false);
  EXPECT_FALSE(text.activeSelf());
  EXPECT_FALSE(other.activeSelf());
}

// A held look follows the switch of the texture it stands for, in the frame
// of the switch, and goes when that texture's object is hidden.
TEST_F(PanelGroupTest, AHeldLookIsSwitchedWithTheTextureItStandsFor) {
  ASSERT_EQ(load(R"(
    {"id":1,"name":"Tested","components":[{"type":"ScreenTexture","enabled":false},
                                          {"type":"HeldLook","fields":{"mgui_look":{"ref":2}}}]},
    {"id":2,"name":"Look","components":[{"type":"ScreenAnchor"},{"type":"ScreenTexture","enabled":false}]},
    {"name":"Unset","components":[{"type":"ScreenTexture"},{"type":"HeldLook"}]})"),
            "");
  ScreenTexture &tested = get<ScreenTexture>("Tested"), &look = get<ScreenTexture>("Look");
  // The look takes over the texture's switch when a frame is stepped, so each change of the switch
  // needs one before the check.
  frames(1);
  EXPECT_FALSE(look.enabled());
  tested.setEnabled(true);
  frames(1);
  EXPECT_TRUE(look.enabled());
  tested.setEnabled(false);
  frames(1);
  EXPECT_FALSE(look.enabled());
  tested.setEnabled(true);
  frames(1);
  // The texture's own switch stays on here; the look goes off because the object is hidden, and
  // within the call, without a frame.
  world.find("Tested")->setActive(false);
  EXPECT_FALSE(look.enabled()) << "hidden with the tested texture's object";
  EXPECT_TRUE(loggedContaining("HeldLook on 'Unset': mgui_look is not set"));
}

}  // namespace
}  // namespace rl::test
