// The static immediate-mode GUI facades, forwarding to the GUI service.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/gui_service.h"

namespace rl {

namespace {
GuiService* gui() {
  World* w = World::currentOrNull();
  return w ? w->service<GuiService>() : nullptr;
}
}  // namespace

Mat4 GUI::matrix() {
  GuiService* g = gui();
  return g ? g->matrix() : Mat4(1.0f);
}
void GUI::setMatrix(const Mat4& m) {
  if (GuiService* g = gui()) g->setMatrix(m);
}
Color GUI::color() {
  GuiService* g = gui();
  return g ? g->color() : Color{};
}
void GUI::setColor(Color c) {
  if (GuiService* g = gui()) g->setColor(c);
}
void GUI::drawTexture(Rect position, const Texture& texture) {
  if (GuiService* g = gui()) g->drawTexture(position, texture);
}

void GUIUtility::rotateAroundPivot(float degrees, Vec2 pivot) {
  GuiService* g = gui();
  if (!g) return;
  // GUI y points down, so a positive turn about z is clockwise on screen.
  Mat4 turn = glm::translate(Mat4(1.0f), Vec3(pivot, 0));
  turn = glm::rotate(turn, degrees * math::kDeg2Rad, Vec3(0, 0, 1));
  turn = glm::translate(turn, Vec3(-pivot, 0));
  g->setMatrix(turn * g->matrix());
}

}  // namespace rl
