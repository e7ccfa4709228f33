// Conversions between the game's math types and Bullet's.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/engine/math.h"
#include "platform/engine/transform.h"

namespace rl::physics_detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// The unscaled world frame of a transform (scale is baked into shapes).
inline btTransform frameOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

}  // namespace rl::physics_detail
