// Position, rotation and scale of a game object in its parent's space, and
// the hierarchy of parents and children.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace rl {

enum class Space { Self, World };

class Transform final : public Component {
 public:
  Vec3 localPosition() const { return m_localPosition; }
  Quat localRotation() const { return m_localRotation; }
  Vec3 localScale() const { return m_localScale; }
  void setLocalPosition(Vec3 p) {
    m_localPosition = p;
    markMoved();
  }
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s) {
    m_localScale = s;
    markMoved();
  }
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(Vec3 degrees);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 p) {
    m_localPosition = m_parent ? m_parent->inverseTransformPoint(p) : p;
    markMoved();
  }
  void setRotation(Quat q);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 degrees);
  void setPositionAndRotation(Vec3 p, Quat q);

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  // Rotation by Euler angles (degrees) in local space or world space.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void translate(Vec3 delta, Space space = Space::Self);
  void lookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 inverseTransformPoint(Vec3 p) const;
  Vec3 transformDirection(Vec3 d) const;

  Transform* parent() const { return m_parent; }
  // Reparents; with worldPositionStays the world pose is kept.
  void setParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return m_children; }
  size_t childCount() const { return m_children.size(); }
  Transform* child(size_t i) const { return i < m_children.size() ? m_children[i] : nullptr; }
  // A direct child by object name, or a path "A/B" of names.
  Transform* find(std::string_view path) const;
  Transform* root();
  bool isChildOf(const Transform& other) const;

  // Bumped whenever this transform's world pose may have changed; physics
  // and renderers compare it to notice moves made by game code.
  uint64_t worldVersion() const { return m_worldVersion; }

  // Where the object stood in its parent when it first became active (or was
  // last reparented): the place its scene, template or creator gave it,
  // before any hook or tween moved it. Screen elements measure their motion
  // from it. Until then, where it stands now.
  Vec3 placedLocalPosition() const { return m_placed ? m_placedPosition : m_localPosition; }
  Vec3 placedLocalScale() const { return m_placed ? m_placedScale : m_localScale; }
  // Records the place once; the runtime calls it as the object first becomes active.
  void notePlace();

 private:
  friend class GameObject;
  friend class World;
  // Tweens, movers and physics write transforms every frame: the common
  // case (no children) stays inline.
  void markMoved() {
    ++m_worldVersion;
    if (!m_children.empty()) markChildrenMoved();
  }
  void markChildrenMoved();
  Vec3 m_localPosition{0, 0, 0};
  Quat m_localRotation{1, 0, 0, 0};
  Vec3 m_localScale{1, 1, 1};
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  uint64_t m_worldVersion = 1;
  bool m_placed = false;
  Vec3 m_placedPosition{0, 0, 0};
  Vec3 m_placedScale{1, 1, 1};
  // World pose and scale worked out at a world version; walked again only after a move.
  mutable Mat4 m_worldMatrix{1.0f};
  mutable Vec3 m_worldPosition{0, 0, 0};
  mutable Vec3 m_worldScale{1, 1, 1};
  mutable uint64_t m_matrixVersion = 0;
  mutable uint64_t m_positionVersion = 0;
  mutable uint64_t m_scaleVersion = 0;
  mutable bool m_worldIsIdentity = true;  // of m_worldMatrix
};

}  // namespace rl
