// Fitting screen textures and backgrounds to the screen, and the two
// scrolling textures.
#include "uianim/back_ground_load.h"
#include "uianim/gui_texture_resolution.h"
#include "uianim/parallax.h"
#include "uianim/uv_mapping.h"
#include "platform/gui.h"
#include "platform/render.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

using ScreenFitTest = UiTest;

// The fit scales each axis on its own: picture size times live screen size over design size. On
// 1920x1080 with a 1280x800 design, the 256x128 picture gets 256 * 1920 / 1280 = 384 by 128 * 1080
// / 800 = 172.8, so its proportions may change.
TEST_F(ScreenFitTest, InsetCoversTheShareOfTheScreenThePictureCoversOfTheDesign) {
  struct Row {
    int screenW, screenH, picW, picH;
    float designW, designH;
    Rect inset;
  };
  const Row rows[] = {
      {1920, 1080, 256, 128, 1280, 800, {0, 0, 384, 172.8f}},
      {1280, 800, 256, 128, 1280, 800, {0, 0, 256, 128}},
      {640, 400, 256, 128, 1280, 800, {0, 0, 128, 64}},
      {800, 1280, 256, 128, 1280, 800, {0, 0, 160, 204.8f}},
      {2048, 1536, 256, 128, 1024, 768, {0, 0, 512, 256}},
  };
  // The picture's size comes from the catalogue by name, so it has to be registered before a
  // texture called "pic" is fitted.
  picture("pic", 256, 128);
  // An anchor above the texture changes nothing: the live screen sizes it.
  for (const Row& r : rows)
    for (bool anchored : {false, true}) {
      SCOPED_TRACE(testing::Message() << r.screenW << "x" << r.screenH << " design " << r.designW << "x" << r.designH
                                      << (anchored ? " under an anchor" : ""));
      // The screen size is set before the object is activated, because the fit reads it at that
      // moment.
      world.setScreenSize(r.screenW, r.screenH);
      GameObject* go = make("Button");
      // Kept inactive while it is put together: the fit runs on enabling, and must find the
      // texture and both page sizes already set.
      go->setActive(false);
      if (anchored) go->addComponent<ScreenAnchor>();
      go->addComponent<ScreenTexture>()->setTexture(Texture::named("pic"));
      // A wrong inset to begin with. The expected zeros for x and y show that the offset is
      // cleared, and the expected sizes that the old 1x1 plays no part in the result.
      go->getComponent<ScreenTexture>()->setPixelInset({-5, -5, 1, 1});
      auto* fit = go->addComponent<GuiTextureResolution>();
      fit->GUIPageWidth = r.designW;
      fit->GUIPageHeight = r.designH;
      go->setActive(true);
      const Rect got = go->getComponent<ScreenTexture>()->pixelInset();
      EXPECT_FLOAT_EQ(got.x, r.inset.x);
      EXPECT_FLOAT_EQ(got.y, r.inset.y);
      EXPECT_FLOAT_EQ(got.width, r.inset.width);
      EXPECT_FLOAT_EQ(got.height, r.inset.height);
    }
}

// "Fit" takes the default page size, "Bare" has no picture and "Zero" has a page width of 0. The
// last two must come through the load with their insets as written, and only a page size of 0 is
// checked for a message.
TEST_F(ScreenFitTest, FittingRunsAtEveryEnablingAndLeavesUnsizedTexturesAlone) {
  picture("pic", 256, 128);
  ASSERT_EQ(load(R"({"name":"Fit","components":[{"type":"ScreenTexture","fields":{"texture":"pic"}},{"type":"GuiTextureResolution"}]},
                    {"name":"Bare","components":[{"type":"ScreenTexture","fields":{"pixelInset":[1,2,3,4]}},{"type":"GuiTextureResolution"}]},
                    {"name":"Zero","components":[{"type":"ScreenTexture","fields":{"texture":"pic","pixelInset":[1,2,3,4]}},
                                                {"type":"GuiTextureResolution","fields":{"GUIPageWidth":0}}]})"),
            "");
  EXPECT_EQ(get<ScreenTexture>("Bare").pixelInset(), (Rect{1, 2, 3, 4})) << "no picture, no size to work from";
  EXPECT_EQ(get<ScreenTexture>("Zero").pixelInset(), (Rect{1, 2, 3, 4}));
  EXPECT_TRUE(loggedContaining("GuiTextureResolution on 'Zero': GUIPageWidth and GUIPageHeight must be above 0"));

  GameObject* fit = world.find("Fit");
  EXPECT_EQ(get<ScreenTexture>("Fit").pixelInset(), (Rect{0, 0, 256, 128}));
  // Twice the width and height of a 1280x800 page, so 256x128 becomes 512x256 with the default
  // page size.
  world.setScreenSize(2560, 1600);
  // Switching the object off and on is what makes the fit run again for the new screen size.
  fit->setActive(false);
  fit->setActive(true);
  EXPECT_EQ(get<ScreenTexture>("Fit").pixelInset(), (Rect{0, 0, 512, 256}));
}

// An orthographic size is half the height of the view, so size 5 gives a height of 10, and the
// width follows from the screen's aspect: 10 * 1920 / 1080, about 17.78. Depth keeps a scale of 1.
TEST_F(ScreenFitTest, BackgroundFillsTheOrthographicView) {
  world.setScreenSize(1920, 1080);
  ASSERT_EQ(load(R"({"name":"Camera","tag":"MainCamera","components":[{"type":"Camera","fields":{"orthographic":true,"orthographicSize":5}}]},
                    {"name":"Back","components":[{"type":"BackGroundLoad"}]})"),
            "");
  frames(1);
  const Vec3 s = world.find("Back")->transform().localScale();
  EXPECT_FLOAT_EQ(s.x, 10.0f * 1920 / 1080);
  EXPECT_FLOAT_EQ(s.y, 10);
  EXPECT_FLOAT_EQ(s.z, 1);
}

TEST_F(ScreenFitTest, ParallaxFollowsGameTimeAndKeepsItsY) {
  ASSERT_EQ(load(R"({"name":"Sky","components":[{"type":"Image"},{"type":"Parallax","fields":{"offset":[0,0.25]}}]},
                    {"name":"Late","components":[{"type":"Image"},{"type":"Parallax","fields":{"speed":-1,"start":2}}]})"),
            "");
  // The step of 0.25 s has an exact binary value, so the summed time has no rounding and the
  // offsets can be compared with EXPECT_EQ. "Sky" sets no speed and reaches 5 in 10 s, which makes
  // the default 0.5 a second.
  frames(40, 0.25f);  // game time 10 s
  EXPECT_EQ(get<UIImage>("Sky").material().mainTextureOffset(), Vec2(5, 0.25f));
  EXPECT_EQ(get<UIImage>("Late").material().mainTextureOffset(), Vec2(-8, 0));
}

// The offset is the material's own start plus speed times time, on an axis only if its flag is
// set. Both flags are off unless given, so "Still" stays put despite its x speed.
TEST_F(ScreenFitTest, MaterialScrollsFromItsStartOffsetOnTheChosenAxes) {
  ASSERT_EQ(load(R"({"name":"Road","components":[{"type":"MeshRenderer","fields":{"material":{"name":"Road","offset":[0.25,0.5]}}},
                      {"type":"UVMapping","fields":{"mf_XSpeed":0.5,"mf_YSpeed":3,"mb_IsXMovement":true}}]},
                    {"name":"Still","components":[{"type":"MeshRenderer","fields":{"material":{"name":"Still","offset":[0.25,0.5]}}},
                      {"type":"UVMapping","fields":{"mf_XSpeed":0.5}}]},
                    {"name":"Falls","components":[{"type":"MeshRenderer","fields":{"material":{"name":"Falls","offset":[0.25,0.5]}}},
                      {"type":"UVMapping","fields":{"mf_XSpeed":7,"mf_YSpeed":-0.75,"mb_IsYMovement":true}}]})"),
            "");
  // Two seconds in all. "Falls" goes from 0.5 to 0.5 - 0.75 * 2 = -1 along y, and "Road" from 0.25
  // to 0.25 + 0.5 * 2 = 1.25 along x, its y speed of 3 having no effect.
  frames(8, 0.25f);
  EXPECT_EQ(get<Renderer>("Falls").material().mainTextureOffset(), Vec2(0.25f, -1)) << "along y alone";
  EXPECT_EQ(get<Renderer>("Road").material().mainTextureOffset(), Vec2(1.25f, 0.5f));
  // Val holds the whole current offset, start included, and not just the distance scrolled.
  EXPECT_EQ(get<UVMapping>("Road").Val, Vec2(1.25f, 0.5f));
  EXPECT_EQ(get<Renderer>("Still").material().mainTextureOffset(), Vec2(0.25f, 0.5f));
}

}  // namespace
}  // namespace rl::test
