// Scene-wide physics settings and queries: gravity, which layers collide,
// and ray casts (cameras, ground probes).
#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace rl {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

struct Physics {
  static constexpr int kAllLayers = ~0;
  static Vec3 gravity();
  static void setGravity(Vec3 g);
  // Colliders on these two layers pass through each other (and see no
  // trigger contacts).
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);
  // Nearest hit along the ray within maxDistance on the layers in layerMask;
  // triggers are skipped unless hitTriggers.
  static bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                      int layerMask = kAllLayers, bool hitTriggers = false);
};

}  // namespace rl
