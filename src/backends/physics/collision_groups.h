// Collision groups of the physics scene and the layer matrix. Triggers only
// test against bodies and characters, never against static ground, so a
// step stays cheap however many trigger volumes a scene has.
#pragma once

#include <array>
#include <cstdint>

#include <btBulletDynamicsCommon.h>

namespace rl::physics_detail {

enum Group : int {
  kGroupStatic = 1,
  kGroupBody = 2,
  kGroupTrigger = 4,
  kGroupCharacter = 8,
  kGroupKinematic = 16,  // kinematic bodies: moved by game code, touch no static ground
};

constexpr int kMaskStatic = kGroupBody | kGroupCharacter;
constexpr int kMaskBody = kGroupStatic | kGroupBody | kGroupTrigger | kGroupCharacter | kGroupKinematic;
constexpr int kMaskKinematic = kGroupBody | kGroupTrigger | kGroupCharacter;
constexpr int kMaskTrigger = kGroupBody | kGroupCharacter | kGroupKinematic;
constexpr int kMaskCharacter = kGroupBody | kGroupTrigger | kGroupKinematic;
// What wheels and character sweeps stand on.
constexpr int kMaskSolid = kGroupStatic | kGroupBody | kGroupKinematic;

// Which of the 32 layers collide with which; all by default.
class LayerMatrix {
 public:
  LayerMatrix() { m_rows.fill(~0u); }
  bool collides(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (m_rows[static_cast<size_t>(a)] >> b) & 1u;
  }
  void set(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto bit = [](int i) { return 1u << i; };
    if (collide) {
      m_rows[static_cast<size_t>(a)] |= bit(b);
      m_rows[static_cast<size_t>(b)] |= bit(a);
    } else {
      m_rows[static_cast<size_t>(a)] &= ~bit(b);
      m_rows[static_cast<size_t>(b)] &= ~bit(a);
    }
  }

 private:
  std::array<uint32_t, 32> m_rows{};
};

// Broadphase filter: groups and masks first, then the layer matrix.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : m_layers(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;

 private:
  const LayerMatrix& m_layers;
};

}  // namespace rl::physics_detail
