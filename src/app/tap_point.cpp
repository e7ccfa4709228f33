/*
 * Finds the screen point for a named object by walking the world's objects until one is active and
 * has an enabled texture, element or text, tried in that order. A namesake without one is passed
 * over, so a later object can still match.
 */
#include "app/tap_point.h"

#include "platform/gui.h"

namespace app {

std::optional<rl::Vec2> tapPoint(const rl::World& world, const std::string& name) {
  std::optional<rl::Vec2> found;
  world.forEachObject([&](const rl::GameObject& g) {
    if (found || !g.activeInHierarchy() || g.name() != name) return;
    if (auto* t = g.getComponent<rl::ScreenTexture>(); t && t->enabled()) {
      rl::Rect r = t->screenRect();
      found = rl::Vec2(r.x + r.width / 2, r.y + r.height / 2);
    } else if (auto* e = g.getComponent<rl::UIElement>(); e && e->enabled()) {
      rl::Rect r = e->screenRect();
      found = rl::Vec2(r.x + r.width / 2, r.y + r.height / 2);
    } else if (auto* s = g.getComponent<rl::ScreenText>(); s && s->enabled()) {
      found = s->screenPosition();
    }
  });
  return found;
}

}  // namespace app
