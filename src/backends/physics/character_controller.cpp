/*
 * Moves a character by sweeping its collision shape through the physics scene and sliding along
 * what it hits. move syncs the scene, follows the path on local copies, then writes the result to
 * both the transform and the collision object, so later queries agree with what is drawn from
 * either.
 */
#include "platform/physics/character_controller.h"

#include <cmath>

#include "backends/physics/bt_convert.h"
#include "backends/physics/scene_access.h"
#include "platform/engine/time.h"

namespace rl {

using physics_detail::frameOf;
using physics_detail::toBt;

namespace {
constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-5f;
}  // namespace

void CharacterController::reflect(ClassBuilder<CharacterController>& c) {
  c.field("center", static_cast<Vec3 CharacterController::*>(&CharacterController::m_center))
      .field("height", &CharacterController::m_height)
      .field("radius", &CharacterController::m_radius)
      .field("slopeLimit", &CharacterController::m_slopeLimit)
      .field("skinWidth", &CharacterController::m_skinWidth);
}

void CharacterController::move(Vec3 motion) {
  Transform& t = transform();
  const Vec3 start = t.position();
  physics_detail::Scene* scene = physics_detail::sceneOf(*this);
  if (scene) scene->sync();
  physics_detail::Actor* a = actor();
  // With no scene or collision object a finite motion is applied unchecked, and one with NaN or
  // infinity is dropped. Grounded state and last velocity keep their old values here.
  if (!scene || !a || !a->object || !std::isfinite(motion.x + motion.y + motion.z)) {
    if (std::isfinite(motion.x + motion.y + motion.z)) t.setPosition(start + motion);
    return;
  }
  const auto& shape = static_cast<const btConvexShape&>(*a->shapes[0].shape);
  const btTransform local = a->shapes[0].local;
  const Quat rot = t.rotation();
  auto frameAt = [&](Vec3 p) { return btTransform(physics_detail::toBt(rot), toBt(p)) * local; };
  const float walkable = std::cos(m_slopeLimit * math::kDeg2Rad);
  const float skin = std::max(0.0f, m_skinWidth);

  m_grounded = false;
  Vec3 pos = start;
  Vec3 remaining = motion;
  for (int i = 0; i < kMaxSlides; ++i) {
    const float len = glm::length(remaining);
    if (len < kMinMove) break;
    const Vec3 dir = remaining / len;
    physics_detail::QueryHit hit;
    if (!scene->sweep(shape, frameAt(pos), frameAt(pos + remaining), physics_detail::kMaskSolid, a->object.get(), dir,
                      hit)) {
      pos += remaining;
      break;
    }
    // Stop a skin's width short of the surface, measured along its normal.
    const float approach = std::max(0.05f, -glm::dot(dir, hit.normal));
    // A hit at fraction 0.5 of a 0.2 move with skin 0.02 travels 0.08 head-on; at approach 0.5 it
    // backs off 0.04 and travels 0.06. The 0.05 floor keeps the back-off within 20 skins on
    // grazing hits.
    const float travel = std::max(0.0f, hit.fraction * len - skin / approach);
    pos += dir * travel;
    if (hit.normal.y >= walkable) m_grounded = true;
    Vec3 left = remaining - dir * travel;
    // Removes the part along the normal, so the next pass slides along the surface.
    left -= hit.normal * glm::dot(left, hit.normal);
    remaining = left;
  }
  t.setPosition(pos);
  const float dt = Time::deltaTime();
  m_lastVelocity = dt > 0 ? (pos - start) / dt : Vec3(0, 0, 0);
  // Later moves in the same frame see the capsule where it now is.
  a->object->setWorldTransform(frameOf(t) * local);
  // Records the transform as synced, since the object was just placed by hand.
  a->version = t.worldVersion();
  scene->dynamics().updateSingleAabb(a->object.get());
}

}  // namespace rl
