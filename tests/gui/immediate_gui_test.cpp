#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/gui_service.h"
#include "engine/gui/picture_catalogue.h"
#include "platform/gui.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

// Draws like an on-screen wheel: rotated about a pivot, then restored.
class Wheel : public Component {
 public:
  float angle = 90;
  Texture picture;
  void onGUI() override {
    const Mat4 saved = GUI::matrix();
    GUIUtility::rotateAroundPivot(angle, {200, 500});
    GUI::drawTexture({150, 450, 100, 100}, picture);
    GUI::setMatrix(saved);
    GUI::drawTexture({0, 0, 10, 10}, picture);
  }
};

Vec2 apply(const Mat4& m, Vec2 p) {
  const glm::vec4 r = m * glm::vec4(p, 0, 1);
  return {r.x, r.y};
}

class ImmediateGuiTest : public test::WorldTest {};

TEST_F(ImmediateGuiTest, DrawsAreRecordedUnderTheMatrixOfTheirMoment) {
  world.service<PictureCatalogue>()->add("wheel", 256, 256);
  auto* w = world.createObject("Wheel")->addComponent<Wheel>();
  w->picture = Texture::named("wheel");
  frames(1);
  const GuiDrawList& draws = world.service<GuiService>()->immediateDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].rect, (Rect{150, 450, 100, 100}));
  EXPECT_EQ(draws[0].texture.name(), "wheel");
  const Vec2 pivot = apply(draws[0].matrix, {200, 500});
  EXPECT_NEAR(pivot.x, 200, 1e-3);
  EXPECT_NEAR(pivot.y, 500, 1e-3);
  // A positive angle turns clockwise on screen (y down): right of the pivot goes below it.
  const Vec2 right = apply(draws[0].matrix, {210, 500});
  EXPECT_NEAR(right.x, 200, 1e-3);
  EXPECT_NEAR(right.y, 510, 1e-3);
  EXPECT_EQ(draws[1].matrix, Mat4(1.0f)) << "restored";

  // A second frame starts again from the identity and records afresh.
  frames(1);
  EXPECT_EQ(world.service<GuiService>()->immediateDraws().size(), 2u);
  EXPECT_EQ(GUI::matrix(), Mat4(1.0f));
}

TEST_F(ImmediateGuiTest, NothingIsDrawnOutsideAGuiPassOrWithoutAPicture) {
  GUI::drawTexture({0, 0, 1, 1}, Texture::named("x"));
  GUI::drawTexture({0, 0, 1, 1}, Texture::named("x"));
  EXPECT_EQ(world.log().count("[error] GUI drawTexture called outside a GUI pass; nothing is drawn"), 1u);
  world.createObject("Wheel")->addComponent<Wheel>();  // no picture
  frames(1);
  EXPECT_TRUE(world.service<GuiService>()->immediateDraws().empty());
}

}  // namespace
}  // namespace rl
