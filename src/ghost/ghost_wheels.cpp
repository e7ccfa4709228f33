#include "ghost/ghost_wheels.h"

#include <string_view>

void GhostWheels::start() {
  // The tyres, found once: a "Tyre" under each child named "Wheel…", whose height is its radius.
  for (rl::Transform* wheel : transform().children()) {
    if (std::string_view(wheel->gameObject().name()).rfind("Wheel", 0) != 0) continue;
    for (rl::Transform* tyre : wheel->children())
      if (tyre->gameObject().name() == "Tyre" && wheel->localPosition().y > 0.05f)
        m_tyres.push_back({tyre, wheel->localPosition().y});
  }
  m_last = transform().position();
}

void GhostWheels::lateUpdate() {
  const rl::Vec3 now = transform().position();
  const rl::Vec3 moved = now - m_last;
  m_last = now;
  // A jump of a retry is no roll.
  if (rl::math::magnitude(moved) > 5.0f) return;
  m_rolled += glm::dot(moved, transform().forward());
  for (const Tyre& t : m_tyres)
    if (t.transform) t.transform->setLocalRotation(rl::math::euler(m_rolled / t.radius * rl::math::kRad2Deg, 0, 0));
}
