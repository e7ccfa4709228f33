/*
 * Checks how screen textures and texts turn an object's place, scale and pixel inset into screen
 * pixels, and where the sizes of pictures come from. The first tests build a texture directly in
 * code and ask it for its rectangle, hits and alpha. The scene tests go the longer way, from JSON
 * fields through loading and a frame to the draw list, or to a load error. The catalogue tests
 * instead write a small asset folder and start a world on it, so the index and picture files must
 * exist before that world does.
 */
#include <string>

#include "engine/gui/gui_service.h"
#include "engine/gui/picture_catalogue.h"
#include "platform/gui.h"
#include "support/temp_assets.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class ScreenTextureTest : public test::WorldTest {
 protected:
  // Puts a texture on a new object, which the world owns; the returned reference is good only
  // while that object lives. Calls in a loop leave the earlier objects in place, all with the same
  // name, so use the reference and not a lookup by name.
  ScreenTexture& make(Vec3 position, Vec3 scale, Rect inset) {
    GameObject* go = world.createObject("Btn");
    go->transform().setPosition(position);
    go->transform().setLocalScale(scale);
    auto* t = go->addComponent<ScreenTexture>();
    t->setPixelInset(inset);
    return *t;
  }
};

TEST_F(ScreenTextureTest, ScreenRectAddsPlaceScaleAndInset) {
  struct Case {
    int w, h;
    Vec3 pos, scale;
    Rect inset, expected;
  };
  // Size is scale times screen plus the inset's size; the corner is position times screen, less
  // half the scaled size, plus the inset's corner. In the last case x is 0.25 * 1920 - 960 / 2 +
  // 10 = 10, y is 1080 - 100 = 980, and the size is 960 + 0 by 0 + 100. The z of 5 plays no part.
  const Case cases[] = {
      {1280, 800, {0.5f, 0.5f, 0}, {0, 0, 1}, {-50, -25, 100, 50}, {590, 375, 100, 50}},
      {1280, 800, {0.5f, 0.5f, 0}, {1, 1, 1}, {0, 0, 0, 0}, {0, 0, 1280, 800}},
      {1920, 1080, {0, 0, 0}, {0, 0, 1}, {0, 0, 960, 540}, {0, 0, 960, 540}},
      {1920, 1080, {0.25f, 1, 5}, {0.5f, 0, 1}, {10, -100, 0, 100}, {10, 980, 960, 100}},
  };
  for (const Case& c : cases) {
    world.setScreenSize(c.w, c.h);
    ScreenTexture& t = make(c.pos, c.scale, c.inset);
    EXPECT_EQ(t.screenRect(), c.expected) << c.w << "x" << c.h << " at " << c.pos.x << "," << c.pos.y;
  }
}

// The rectangle covers x from 100 up to but not including 150, and y from 100 up to but not
// including 120, so two textures side by side never both claim the pixel on their shared edge.
TEST_F(ScreenTextureTest, HitTestIncludesTheLowerLeftEdgeOnly) {
  ScreenTexture& t = make({0, 0, 0}, {0, 0, 1}, {100, 100, 50, 20});
  EXPECT_TRUE(t.hitTest({100, 100}));
  EXPECT_TRUE(t.hitTest({149.9f, 119.9f}));
  EXPECT_FALSE(t.hitTest({150, 110}));
  EXPECT_FALSE(t.hitTest({120, 120}));
  EXPECT_FALSE(t.hitTest({99.9f, 110}));
}

TEST_F(ScreenTextureTest, AlphaIsTheColoursAlphaThroughFadable) {
  ScreenTexture& t = make({0, 0, 0}, {0, 0, 1}, {});
  Fadable& f = t;
  EXPECT_EQ(f.alpha(), 0.5f) << "0.5 is the picture's own look";
  // Only the alpha may change: red, green and blue must keep their 0.5, so that fading back in
  // restores the same look.
  f.setAlpha(0);
  EXPECT_EQ(t.color(), (Color{0.5f, 0.5f, 0.5f, 0}));
}

TEST_F(ScreenTextureTest, SceneDataSetsTheFieldsAndTheDrawListFollowsDepth) {
  // Registers the size by name, so the scene can use the picture without a file behind it.
  world.service<PictureCatalogue>()->add("play", 256, 128);
  world.addScene("Menu", R"({"objects":[
    {"name":"Front","position":[0.5,0.5,10],"scale":[0,0,1],
     "components":[{"type":"ScreenTexture","fields":{"texture":"play","pixelInset":[-128,-64,256,128],"color":[1,1,1,0.25]}}]},
    {"name":"Back","position":[0,0,1],"scale":[1,1,1],
     "components":[{"type":"ScreenTexture","fields":{"texture":"play"}}]},
    {"name":"Title","position":[0.5,0.9,5],
     "components":[{"type":"ScreenText","fields":{"text":"Ridgeline","anchor":"LowerCenter","pixelOffset":[0,-4]}}]},
    {"name":"Hidden","active":false,"components":[{"type":"ScreenTexture","fields":{"texture":"play"}}]}]})");
  ASSERT_EQ(world.loadSceneNow("Menu").error(), "");
  auto* front = world.find("Front")->getComponent<ScreenTexture>();
  EXPECT_EQ(front->texture().width(), 256);
  EXPECT_EQ(front->texture().height(), 128);
  EXPECT_EQ(front->alpha(), 0.25f);
  auto* title = world.find("Title")->getComponent<ScreenText>();
  EXPECT_EQ(title->anchor(), TextAnchor::LowerCenter);
  // On the 1280 x 800 screen, 0.5 * 1280 = 640 and 0.9 * 800 - 4 = 716; the anchor does not shift
  // this point.
  EXPECT_EQ(title->screenPosition(), Vec2(640, 716));

  frames(1);
  const GuiDrawList& list = world.service<GuiService>()->drawList();
  ASSERT_EQ(list.size(), 3u) << "an inactive texture is not drawn";
  // Entries run from low z to high, here 1, 5, 10, whatever their order in the scene, and texts
  // are sorted in among the pictures.
  EXPECT_EQ(list[0].objectPath, "Back");
  EXPECT_EQ(list[1].objectPath, "Title");
  EXPECT_EQ(list[1].text, "Ridgeline");
  EXPECT_EQ(list[2].objectPath, "Front");
  // The corner is 640 - 128 = 512 and 400 - 64 = 336; with a scale of 0 the size is the inset's
  // alone.
  EXPECT_EQ(list[2].rect, (Rect{512, 336, 256, 128}));

  world.find("Front")->setActive(false);
  frames(1);
  EXPECT_EQ(world.service<GuiService>()->drawList().size(), 2u);
}

TEST_F(ScreenTextureTest, BadFieldsNameTheFieldAndAnchor) {
  world.addScene("Bad", R"({"objects":[{"name":"T","components":[{"type":"ScreenText","fields":{"anchor":"Middle"}}]}]})");
  const std::string err = world.loadSceneNow("Bad").error();
  EXPECT_NE(err.find("anchor"), std::string::npos) << err;
  EXPECT_NE(err.find("UpperLeft ... LowerRight"), std::string::npos) << err;
}

class PictureCatalogueTest : public ::testing::Test {
 protected:
  // Builds just the start of a PNG file, enough for its size to be read. The strings hold zero
  // bytes, so each is given its length; without it the text would end at the first zero. Width and
  // height go in with the high byte first: 640 becomes 00 00 02 80.
  static std::string png(uint32_t w, uint32_t h) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {w, h})
      for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    s += std::string("\x08\x06\0\0\0", 5);
    s += std::string(4, '\0');  // checksum, not read for the size
    return s;
  }
};

TEST_F(PictureCatalogueTest, SizesComeFromTheIndexThenThePictureHeader) {
  test::TempAssets assets("pictures");
  // Two entries are usable, one an object with a size and one a bare pair; the other two must each
  // be reported and skipped without spoiling the rest of the index.
  assets.write("pictures.json", R"({"wheel": {"size": [300, 300], "style": "wheel"}, "bad": [1], "neg": {"size": [-1, 4]},
                                        "plain": [20, 10]})");
  assets.write("pictures/logo.png", png(640, 400));
  World world(WorldConfig{assets.root()});
  EXPECT_EQ(Texture::named("wheel").width(), 300);
  EXPECT_EQ(Texture::named("plain").height(), 10) << "a bare [w, h] entry still gives its size";
  Texture logo = Texture::named("logo");
  EXPECT_EQ(logo.width(), 640);
  EXPECT_EQ(logo.height(), 400);

  // Asked for twice on purpose: the error below must be logged once, not at each lookup.
  Texture missing = Texture::named("nothing");
  Texture again = Texture::named("nothing");
  EXPECT_TRUE(missing) << "the name is kept";
  EXPECT_EQ(missing.width(), 0);
  EXPECT_EQ(world.log().count("[error] picture 'nothing' is neither in pictures.json nor a readable "
                              "pictures/nothing.png; its size reads 0 x 0"),
            1u);
  EXPECT_TRUE(world.log().contains(
      "[error] pictures.json: entry 'bad' must have \"size\": [width, height] in whole pixels from 0 to 65536; "
      "skipped"));
  EXPECT_TRUE(world.log().contains(
      "[error] pictures.json: entry 'neg' must have \"size\": [width, height] in whole pixels from 0 to 65536; "
      "skipped"));
  // This path would lead back to the real logo.png, so a width of 0 shows that the name itself is
  // refused, not that the file was absent.
  EXPECT_EQ(Texture::named("../pictures/logo").width(), 0) << "names cannot leave the pictures folder";
}

}  // namespace
}  // namespace rl
