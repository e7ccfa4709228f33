// The character capsule's move: swept along the solid colliders, sliding
// along what it hits, a skin's width short of each surface.
#include <cmath>

#include "backends/physics/bt_convert.h"
#include "backends/physics/physics_scene.h"

namespace rl::physics_detail {

namespace {
constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-5f;
}  // namespace

std::optional<CharacterStep> Scene::moveCharacter(CharacterController& cc, Vec3 motion) {
  sync();
  Actor* a = actorOf(cc);
  if (!a || !a->object || !std::isfinite(motion.x + motion.y + motion.z)) return std::nullopt;
  Transform& t = cc.transform();
  const Vec3 start = t.position();
  const auto& shape = static_cast<const btConvexShape&>(*a->shapes[0].shape);
  const btTransform local = a->shapes[0].local;
  const Quat rot = t.rotation();
  auto frameAt = [&](Vec3 p) { return btTransform(toBt(rot), toBt(p)) * local; };
  const float walkable = std::cos(cc.slopeLimit() * math::kDeg2Rad);
  const float skin = std::max(0.0f, cc.skinWidth());

  CharacterStep step;
  Vec3 pos = start;
  Vec3 remaining = motion;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float len = glm::length(remaining);
    if (len < kMinMove) break;
    const Vec3 dir = remaining / len;
    QueryHit hit;
    if (!sweep(shape, frameAt(pos), frameAt(pos + remaining), kMaskSolid, a->object.get(), dir, hit)) {
      pos += remaining;
      break;
    }
    // Stop a skin's width short of the surface, measured along its normal.
    const float approach = std::max(0.05f, -glm::dot(dir, hit.normal));
    const float travel = std::max(0.0f, hit.fraction * len - skin / approach);
    pos += dir * travel;
    if (hit.normal.y >= walkable) step.grounded = true;
    Vec3 left = remaining - dir * travel;
    left -= hit.normal * glm::dot(left, hit.normal);
    remaining = left;
  }
  t.setPosition(pos);
  step.position = pos;
  // Later moves in the same frame see the capsule where it now is.
  a->object->setWorldTransform(frameOf(t) * local);
  a->version = t.worldVersion();
  m_dynamics->updateSingleAabb(a->object.get());
  return step;
}

}  // namespace rl::physics_detail
