// Flipbooks: frame stepping, looping, a single pass called by hand, and an
// empty frame list.
#include "uianim/gui_texture_animation.h"
#include "platform/gui.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

class FlipbookTest : public UiTest {
 protected:
  // A flipbook of n frames "f0".."f<n-1>" on its own screen texture.
  GuiTextureAnimation& flipbook(int n, bool loop, float delay = 0.1f) {
    GameObject* go = make("Spinner");
    go->setActive(false);
    auto* shown = go->addComponent<ScreenTexture>();
    shown->setPixelInset({0, 0, 64, 32});
    auto* anim = go->addComponent<GuiTextureAnimation>();
    anim->_target = go;
    for (int i = 0; i < n; ++i) {
      picture("f" + std::to_string(i), 64, 32);
      anim->_loading.push_back(Texture::named("f" + std::to_string(i)));
    }
    anim->loopAnim = loop;
    anim->delay = delay;
    go->setActive(true);
    return *anim;
  }
  static std::string shown(const GuiTextureAnimation& a) {
    return a.gameObject().getComponent<ScreenTexture>()->texture().name();
  }
};

TEST_F(FlipbookTest, LoopingFlipbookOfTwelveFramesComesRoundEveryPointTwoSeconds) {
  GuiTextureAnimation& anim = flipbook(12, true);
  // At 60 frames per second each picture stays six frames; the first frame
  // of the world is the flipbook's first.
  for (int frame = 1; frame <= 150; ++frame) {
    frames(1);
    ASSERT_EQ(shown(anim), "f" + std::to_string(((frame - 1) / 6) % 12)) << "frame " << frame;
  }
  EXPECT_EQ(anim.gameObject().getComponent<ScreenTexture>()->pixelInset(), (Rect{0, 0, 64, 32}))
      << "a looping flipbook is not centred";
}

TEST_F(FlipbookTest, SinglePassStartsWhenCalledCentresAndStopsOnTheLastFrame) {
  GuiTextureAnimation& anim = flipbook(3, false, 0.25f);
  frames(4, 0.25f);
  EXPECT_EQ(shown(anim), "") << "without loopAnim it waits to be called";
  anim.SplashNow();
  EXPECT_EQ(anim.gameObject().getComponent<ScreenTexture>()->pixelInset(), (Rect{-32, -16, 64, 32}));
  EXPECT_EQ(shown(anim), "f0");
  frames(1, 0.25f);
  EXPECT_EQ(shown(anim), "f1");
  frames(1, 0.25f);
  EXPECT_EQ(shown(anim), "f2");
  frames(4, 0.25f);
  EXPECT_EQ(shown(anim), "f2");
}

TEST_F(FlipbookTest, EmptyLoopingFlipbookShowsNothingAndEnds) {
  GuiTextureAnimation& anim = flipbook(0, true);
  frames(3);
  EXPECT_EQ(shown(anim), "");
}

}  // namespace
}  // namespace rl::test
