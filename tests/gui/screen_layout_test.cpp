// Anchored screen elements: held to a corner, edge or the centre of the safe
// area and grown with the short side; texts grown with the screen and kept
// inside their boxes.
#include <string>

#include "engine/gui/gui_service.h"
#include "platform/gui.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

// Checks the layout arithmetic first as plain functions, then through elements in a world. The
// design screen is 1280 x 800 with y running up from the bottom, and ScreenLayout turns a design
// rectangle, a hold and a screen size into screen pixels. The tables hold rectangles worked out by
// hand; the anchored elements are compared with ScreenLayout::place itself, so they rely on those
// tables. Rectangles are compared to within a hundredth of a pixel.
void expectNear(Rect a, Rect b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 0.01) << what;
  EXPECT_NEAR(a.y, b.y, 0.01) << what;
  EXPECT_NEAR(a.width, b.width, 0.01) << what;
  EXPECT_NEAR(a.height, b.height, 0.01) << what;
}

TEST(ScreenLayoutTest, SafeAreaAndScaleFollowTheShortSideWhileTheDesignFits) {
  struct Case {
    int w, h;
    Rect safe;
    float scale;
  };
  // The scale is the smaller of safe width / 1280 and height / 800: at 800 x 480 that is 0.6
  // rather than 0.625, at 2048 x 1536 it is 1.6 rather than 1.92. The 2400 and 3200 wide screens
  // lose a tenth of their height at each side.
  const Case cases[] = {
      {1280, 800, {0, 0, 1280, 800}, 1},
      {800, 480, {0, 0, 800, 480}, 0.6f},
      {1920, 1080, {0, 0, 1920, 1080}, 1.35f},
      {2400, 1080, {108, 0, 2184, 1080}, 1.35f},   // a notched phone: clear of its short edges
      {2048, 1536, {0, 0, 2048, 1536}, 1.6f},      // 4:3, the design's width sets the scale
      {3200, 1440, {144, 0, 2912, 1440}, 1.8f},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    expectNear(ScreenLayout::safeArea(c.w, c.h), c.safe, what);
    EXPECT_NEAR(ScreenLayout::scale(c.w, c.h), c.scale, 1e-4) << what;
  }
}

TEST(ScreenLayoutTest, PlaceKeepsTheDesignDistanceToTheAnchorScaled) {
  const Rect pause{20, 684, 96, 96};      // design pixels from the bottom left, near the top-left corner
  const Rect pedal{1130, 20, 130, 220};  // near the bottom-right corner
  const Rect panel{280, 200, 720, 400};  // centred
  struct Case {
    Rect design;
    TextAnchor anchor;
    int w, h;
    Rect expected;
  };
  // Gaps to the anchor are scaled along with the size. The pause rectangle ends 20 below the
  // design's top, so at 1.35 it is 27 below 1080 and 27 right of the safe area's 108. The pedal
  // counts from the safe right edge, 108 + 2184 = 2292; the panel is already centred, so it stays
  // centred and grows.
  const Case cases[] = {
      {pause, TextAnchor::UpperLeft, 1280, 800, pause},
      {pedal, TextAnchor::LowerRight, 1280, 800, pedal},
      {pause, TextAnchor::UpperLeft, 2400, 1080, {108 + 27, 1080 - 116 * 1.35f, 129.6f, 129.6f}},
      {pedal, TextAnchor::LowerRight, 2400, 1080, {2292 - 150 * 1.35f, 27, 175.5f, 297}},
      {panel, TextAnchor::MiddleCenter, 2400, 1080, {1200 - 360 * 1.35f, 540 - 200 * 1.35f, 972, 540}},
      {pedal, TextAnchor::LowerRight, 2048, 1536, {2048 - 150 * 1.6f, 32, 208, 352}},
  };
  for (const Case& c : cases)
    expectNear(ScreenLayout::place(c.design, c.anchor, c.w, c.h), c.expected,
               std::string(textAnchorName(c.anchor)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
  // Stretching scales each axis by itself and ignores the safe area: 2400 / 1280 = 1.875 across
  // and 1.35 up.
  expectNear(ScreenLayout::stretch(pause, 2400, 1080), {37.5f, 923.4f, 180, 129.6f}, "stretched");
}

// A covering hold grows the whole design screen over the screen in its own shape, notches
// included; what overflows goes off the sides away from the anchor.
TEST(ScreenLayoutTest, ACoveringHoldFillsTheScreenInTheDesignsShape) {
  const Rect backdrop{0, 0, 1280, 800};
  struct Case {
    TextAnchor anchor;
    int w, h;
    Rect expected;
  };
  // Covering takes the larger ratio over the full screen: 2400 / 1280 = 1.875 beats 1.35, so the
  // height becomes 1500 and 420 pixels overflow. The centre hold splits them, 210 at each end; the
  // upper hold sends all of them below.
  const Case cases[] = {
      {TextAnchor::MiddleCenter, 1280, 800, backdrop},
      {TextAnchor::MiddleCenter, 2400, 1080, {0, 540 - 750, 2400, 1500}},  // cut off above and below
      {TextAnchor::UpperCenter, 2400, 1080, {0, 1080 - 1500, 2400, 1500}},  // cut off below only
      {TextAnchor::MiddleCenter, 2048, 1536, {1024 - 1228.8f, 0, 2457.6f, 1536}},
      {TextAnchor::MiddleCenter, 800, 480, {0, -10, 800, 500}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(textAnchorName(c.anchor)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h);
    const Rect r = ScreenLayout::place(backdrop, ScreenHold(c.anchor, true), c.w, c.h);
    expectNear(r, c.expected, what);
    EXPECT_LE(r.x, 0) << what;
    EXPECT_LE(r.y, 0) << what;
    EXPECT_GE(r.x + r.width, c.w - 0.01f) << what;
    EXPECT_GE(r.y + r.height, c.h - 0.01f) << what;
  }
  EXPECT_NEAR(ScreenLayout::scale(ScreenHold(TextAnchor::MiddleCenter, true), 2400, 1080), 1.875f, 1e-4);
}

TEST(TextMetricsTest, MeasuresLinesAndFitsBoxes) {
  EXPECT_NEAR(TextMetrics::measure("0", 20).x, 10.94, 0.01);
  EXPECT_EQ(TextMetrics::measure("ab\nc", 10).y, 20);
  EXPECT_EQ(TextMetrics::measure("", 10), Vec2(0, 0));
  // The three bytes make one character, so the size is that of a single question mark.
  EXPECT_EQ(TextMetrics::measure("\xE2\x82\xAC", 10), TextMetrics::measure("?", 10)) << "beyond Latin-1 draws as '?'";
  EXPECT_EQ(TextMetrics::fitting("Resolution", 40, {300, 100}), 40) << "fits at its own size";
  const int shrunk = TextMetrics::fitting("Resolution", 40, {100, 100});
  EXPECT_LT(shrunk, 40);
  EXPECT_LE(TextMetrics::measure("Resolution", static_cast<float>(shrunk)).x, 100);
  // Nothing fits an empty box; the result stops at 1 instead of reaching 0.
  EXPECT_EQ(TextMetrics::fitting("x", 40, {0, 0}), 1);
}

class AnchoredElementTest : public test::WorldTest {};

TEST_F(AnchoredElementTest, ElementsUnderAnAnchorAreHeldToItAndOthersStretch) {
  // At this size an anchored x of 135 and a stretched one of 37.5 are far apart, so the check can
  // tell which rule was used.
  world.setScreenSize(2400, 1080);
  GameObject* group = world.createObject("Corner");
  group->addComponent<ScreenAnchor>()->setAnchor(TextAnchor::UpperLeft);
  GameObject* button = world.createObject("Btn_Pause");
  button->transform().setParent(&group->transform());
  button->transform().setPosition({20 / 1280.0f, 684 / 800.0f, 1});
  // With a zero scale the size comes from the pixel inset alone, and the fractions stand for the
  // design position (20, 684).
  button->transform().setLocalScale({0, 0, 1});
  auto* held = button->addComponent<ScreenTexture>();
  held->setPixelInset({0, 0, 96, 96});
  expectNear(held->screenRect(), ScreenLayout::place({20, 684, 96, 96}, TextAnchor::UpperLeft, 2400, 1080), "texture");

  GameObject* label = world.createObject("Caption");
  label->transform().setParent(&group->transform());
  auto* text = label->addComponent<Label>();
  text->setRect({20, 600, 96, 30});
  expectNear(text->screenRect(), ScreenLayout::place({20, 600, 96, 30}, TextAnchor::UpperLeft, 2400, 1080), "label");

  GameObject* free = world.createObject("Free");
  free->transform().setLocalScale({0, 0, 1});
  auto* stretched = free->addComponent<ScreenTexture>();
  stretched->setPixelInset({0, 0, 96, 96});
  expectNear(stretched->screenRect(), {0, 0, 96, 96}, "an element under no anchor keeps its pixel inset");
}

TEST_F(AnchoredElementTest, TextsGrowWithTheScreenAndShrinkToTheirBoxes) {
  world.setScreenSize(2400, 1080);
  GameObject* hud = world.createObject("Count");
  auto* count = hud->addComponent<ScreenText>();
  count->setText("12");
  count->setFontSize(30);
  GameObject* caption = world.createObject("Caption");
  auto* label = caption->addComponent<Label>();
  label->setText("A caption far too long for its box");
  label->setRect({0, 0, 100, 40});
  world.step(1.0f / 60);
  const GuiDrawList& draws = world.service<GuiService>()->drawList();
  for (const GuiDraw& d : draws) {
    if (d.objectPath == "Count") {
      // 30 x 1080 / 800 is 40.5, which is rounded up to a whole font size.
      EXPECT_EQ(d.fontSize, 41) << "30 design pixels on a 1080-pixel-high screen";
    }
    if (d.objectPath == "Caption") {
      // Both sides are in screen pixels: the font size is the one already shrunk to the box.
      EXPECT_LE(TextMetrics::measure(d.text, static_cast<float>(d.fontSize)).x, d.rect.width);
      EXPECT_GE(d.fontSize, 1);
    }
  }
}

}  // namespace
}  // namespace rl
