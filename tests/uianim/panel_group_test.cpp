// Groups of sliding elements (UIparent) and the replayed entries of
// ButtonAnims, built from scene data as the menus are.
#include "uianim/button_anims.h"
#include "uianim/ui_parent.h"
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

TEST_F(PanelGroupTest, EnablingSendsEveryChildOutFromItsDesignedPlace) {
  ASSERT_EQ(load(kGroup), "");
  // The group is enabled before its children wake; the exit must still
  // measure from their designed places, not from 0.
  EXPECT_EQ(tweensOn(*world.find("Left")), Lines{"moveTo x=-0.75 time=1 delay=0.5 linear none"});
  EXPECT_EQ(tweensOn(*world.find("Down")), Lines{"moveTo y=-0.25 time=0.5 delay=0 linear none"});
  EXPECT_TRUE(loggedContaining("UIparent on 'Group': child 'Plain' has no MoveUIBase"));
  ASSERT_EQ(get<UIparent>("Group")._moveGUI.size(), 3u);
  EXPECT_FALSE(get<UIparent>("Group")._moveGUI[1]);

  frames(8, 0.25f);
  EXPECT_FLOAT_EQ(world.find("Left")->transform().position().x, -0.75f);
  get<UIparent>("Group").MoveInGUI();
  frames(4, 0.25f);
  EXPECT_EQ(world.find("Left")->transform().position(), Vec3(0.25f, 0.5f, 0));
  EXPECT_EQ(world.find("Down")->transform().position(), Vec3(0.5f, 0.75f, 0)) << "the child after the empty entry moves too";
}

TEST_F(PanelGroupTest, ChildrenAddedAfterEnablingAreNotMoved) {
  ASSERT_EQ(load(kGroup), "");
  GameObject* late = make("Late", Vec3(0.5f, 0, 0), &world.find("Group")->transform());
  late->setActive(false);
  late->addComponent<MoveUIBase>()->xDir = true;
  late->setActive(true);
  get<UIparent>("Group").MoveOutGUI();
  EXPECT_TRUE(tweensOn(*late).empty());
}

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
  EXPECT_TRUE(get<ButtonAnims>("Panel").firstTime);

  GameObject* panel = world.find("Panel");
  panel->setActive(false);
  EXPECT_FALSE(backdrop->enabled());
  panel->setActive(true);
  EXPECT_TRUE(backdrop->enabled());
  EXPECT_EQ(tweensOn(*world.find("Button")), Lines{"moveTo x=0.5 time=1 delay=0 linear none"});
}

TEST_F(PanelGroupTest, ButtonAnimsSetToFirstTimeReplaysAtOnceAndReportsAMissingBackdrop) {
  ASSERT_EQ(load(R"(
    {"id":1,"name":"Panel","components":[{"type":"ButtonAnims","fields":{
       "_buttons":[{"ref":2}],"firstTime":true,"blackScreen":true}}]},
    {"id":2,"name":"Button","position":[0.5,0,0],"components":[{"type":"MoveUIBase","fields":{"xDir":true}}]})"),
            "");
  EXPECT_EQ(tweensOn(*world.find("Button")), Lines{"moveTo x=0.5 time=1 delay=0 linear none"});
  EXPECT_TRUE(loggedContaining("ButtonAnims on 'Panel': blackScreen is set but _blackTexture has no renderer"));
}

}  // namespace
}  // namespace rl::test
