// What the draw list tells a renderer beyond positions: text sizes, scrolled
// pictures, and buttons and lists without a picture of their own.
#include <gtest/gtest.h>

#include "engine/gui/gui_service.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class GuiDrawListTest : public test::WorldTest {};

TEST_F(GuiDrawListTest, CarriesTextSizesOffsetsAndPlainButtons) {
  world.addScene("Buttons", R"({"objects":[
    {"name":"Title","position":[0.5,0.5,1],"components":[{"type":"ScreenText","fields":{"text":"Hi","fontSize":30}}]},
    {"name":"Play","components":[{"type":"Button","fields":{"rect":[10,10,100,40]}}]},
    {"name":"Pictured","components":[{"type":"Image","fields":{"rect":[0,0,50,50]}},{"type":"Button"}]},
    {"name":"Caption","components":[{"type":"Label","fields":{"text":"Go","fontSize":22}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Buttons").error(), "");
  // The offset is set in code, after loading and before the frame runs, so the draw entry read
  // below has to pick it up from the element's own material.
  world.find("Pictured")->getComponent<UIImage>()->material().setMainTextureOffset(Vec2(0.25f, 0));
  frames(1);
  const GuiDrawList& list = world.service<GuiService>()->drawList();
  // Gives the first entry with this path and kind, or nullptr when there is none, which is why an
  // ASSERT_TRUE comes before each result is dereferenced. An element's body and its text are
  // separate kinds under the same path, so the path alone would not tell them apart.
  auto find = [&](const std::string& path, GuiDraw::Kind kind) -> const GuiDraw* {
    for (const GuiDraw& d : list)
      if (d.objectPath == path && d.kind == kind) return &d;
    return nullptr;
  };
  ASSERT_TRUE(find("Title", GuiDraw::Kind::ScreenText));
  EXPECT_EQ(find("Title", GuiDraw::Kind::ScreenText)->fontSize, 30);
  ASSERT_TRUE(find("Play", GuiDraw::Kind::Element)) << "a button without a picture is drawn as a panel";
  EXPECT_FALSE(find("Play", GuiDraw::Kind::Element)->texture);
  ASSERT_TRUE(find("Pictured", GuiDraw::Kind::Element));
  EXPECT_EQ(find("Pictured", GuiDraw::Kind::Element)->textureOffset, Vec2(0.25f, 0));
  int pictured = 0;
  // Each comparison adds 0 or 1, so entries of every kind under this path are counted; a second
  // panel drawn for the button would make it 2.
  for (const GuiDraw& d : list) pictured += d.objectPath == "Pictured";
  EXPECT_EQ(pictured, 1) << "a button with an image of its own is drawn once, by the image";
  ASSERT_TRUE(find("Caption", GuiDraw::Kind::ElementText));
  EXPECT_EQ(find("Caption", GuiDraw::Kind::ElementText)->fontSize, 22);
}

}  // namespace
}  // namespace rl
