/*
 * Keeps an object's place in its parent's terms and works out world values by walking up the
 * parent links. World position, scale and matrix are cached, each stamped with the m_worldVersion
 * it was computed for; a stamp that differs means the value must be computed again. Code that
 * changes a local value or a link therefore has to call markMoved, and markChildrenMoved carries
 * that down. World rotation is not cached, so each read walks the chain.
 */
#include "engine/world.h"
#include "platform/engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/gameobject.h"

namespace rl {

void Transform::markChildrenMoved() {
  for (Transform* c : m_children) c->markMoved();
}

void Transform::setLocalRotation(Quat q) {
  m_localRotation = glm::normalize(q);
  // Turning leaves the object's own world position and scale where they were (a spinning
  // diamond's): what was worked out before stays good.
  const bool positionKnown = m_positionVersion == m_worldVersion;
  const bool scaleKnown = m_scaleVersion == m_worldVersion;
  // Both flags must be read before this call, while the stamps can still be compared with the old
  // version. Children need the notice even so: a turn moves them though this object stays put.
  markMoved();
  if (positionKnown) m_positionVersion = m_worldVersion;
  if (scaleKnown) m_scaleVersion = m_worldVersion;
}
// Records the local place once; later calls change nothing until setParent clears m_placed.
void Transform::notePlace() {
  if (m_placed) return;
  m_placed = true;
  m_placedPosition = m_localPosition;
  m_placedScale = m_localScale;
}

Vec3 Transform::localEulerAngles() const { return math::eulerAngles(m_localRotation); }
void Transform::setLocalEulerAngles(Vec3 d) { setLocalRotation(math::euler(d)); }

Vec3 Transform::position() const {
  if (!m_parent) return m_localPosition;
  if (m_positionVersion != m_worldVersion) {
    // Each step scales, turns, then shifts: a local (1, 0, 0) under an unturned parent at (10, 0,
    // 0) with scale 2 gives (12, 0, 0).
    Vec3 p = m_localPosition;
    for (const Transform* t = m_parent; t; t = t->m_parent)
      p = t->m_localPosition + t->m_localRotation * (t->m_localScale * p);
    m_worldPosition = p;
    m_positionVersion = m_worldVersion;
  }
  return m_worldPosition;
}

Quat Transform::rotation() const {
  Quat q = m_localRotation;
  for (const Transform* t = m_parent; t; t = t->m_parent) q = t->m_localRotation * q;
  return q;
}

// Multiplies the scales axis by axis and ignores rotation, so the result is inexact for a turned
// child of an unevenly scaled parent: turned 90 degrees about z under (2, 1, 1), a child of scale
// 1 reports x = 2 although its own y axis is the one stretched.
Vec3 Transform::lossyScale() const {
  if (m_scaleVersion != m_worldVersion) {
    Vec3 s = m_localScale;
    for (const Transform* t = m_parent; t; t = t->m_parent) s *= t->m_localScale;
    m_worldScale = s;
    m_scaleVersion = m_worldVersion;
  }
  return m_worldScale;
}

void Transform::setRotation(Quat q) {
  m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
  markMoved();
}

Vec3 Transform::eulerAngles() const { return math::eulerAngles(rotation()); }
void Transform::setEulerAngles(Vec3 d) { setRotation(math::euler(d)); }

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat r = math::euler(eulerDegrees);
  // Multiplied on the right, the turn is about the object's own axes; on the left, about the
  // world's.
  if (space == Space::Self) setLocalRotation(m_localRotation * r);
  else setRotation(r * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  // Spinners turn by the same angle about the same axis all frame long: the turn is worked out once.
  thread_local Vec3 lastAxis{0, 0, 0};
  thread_local float lastDegrees = 0;
  thread_local Quat lastTurn{1, 0, 0, 0};
  if (axis != lastAxis || degrees != lastDegrees) {
    lastAxis = axis, lastDegrees = degrees;
    lastTurn = math::angleAxis(degrees, axis);
  }
  const Quat r = lastTurn;
  if (space == Space::Self) setLocalRotation(m_localRotation * r);
  else setRotation(r * rotation());
}

void Transform::translate(Vec3 d, Space space) {
  // A Self step is turned but not scaled, so (1, 0, 0) covers one world unit even at scale 2.
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  if (glm::length(dir) > 1e-6f) setRotation(math::lookRotation(dir, worldUp));
}

Mat4 Transform::localToWorldMatrix() const {
  if (m_matrixVersion == m_worldVersion) return m_worldMatrix;
  // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
  Mat4 local = glm::mat4_cast(m_localRotation);
  local[0] *= m_localScale.x;
  local[1] *= m_localScale.y;
  local[2] *= m_localScale.z;
  local[3] = Vec4(m_localPosition, 1);
  if (m_parent) {
    // This call must come before m_worldIsIdentity is read, as it brings the parent's flag up to
    // date along with its matrix.
    const Mat4 p = m_parent->localToWorldMatrix();
    if (m_parent->m_worldIsIdentity) {
      // A group at the origin (the diamonds', the traffic's): its children's world is their own.
      m_worldMatrix = local;
    } else {
      // Both bottom rows are 0 0 0 1, so the product skips the terms they zero; the
      // sums keep the full product's order and give the same floats.
      for (int c = 0; c < 3; ++c) m_worldMatrix[c] = p[0] * local[c][0] + p[1] * local[c][1] + p[2] * local[c][2];
      m_worldMatrix[3] = p[0] * local[3][0] + p[1] * local[3][1] + p[2] * local[3][2] + p[3];
    }
  } else {
    m_worldMatrix = local;
  }
  m_worldIsIdentity = m_worldMatrix == Mat4(1.0f);
  m_matrixVersion = m_worldVersion;
  return m_worldMatrix;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::transformPoint(Vec3 p) const {
  Vec3 r = p;
  for (const Transform* t = this; t; t = t->m_parent)
    r = t->m_localPosition + t->m_localRotation * (t->m_localScale * r);
  return r;
}

// Undoes the outermost ancestor first, then at each level the shift, the turn and the scale. For
// an unturned root at (10, 0, 0) with scale 2, (14, 0, 0) becomes (2, 0, 0); an axis of zero scale
// yields 0.
Vec3 Transform::inverseTransformPoint(Vec3 p) const {
  Vec3 local = m_parent ? m_parent->inverseTransformPoint(p) : p;
  Vec3 v = glm::inverse(m_localRotation) * (local - m_localPosition);
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(v.x, m_localScale.x), safeDiv(v.y, m_localScale.y), safeDiv(v.z, m_localScale.z)};
}

Vec3 Transform::transformDirection(Vec3 d) const { return rotation() * d; }

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  // The world pose is taken while the old parent is still linked, because the walks would follow
  // the new chain afterwards.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (m_parent) {
    auto& sib = m_parent->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  m_parent = parent;
  if (parent) parent->m_children.push_back(this);
  GameObject::notePathChange();
  if (worldPositionStays) {
    m_localPosition = parent ? parent->inverseTransformPoint(wp) : wp;
    m_localRotation = glm::normalize(parent ? glm::inverse(parent->rotation()) * wr : wr);
    Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
    // World scale 6 under a parent scale of 2 becomes local 3; a parent axis of zero scale gives 0
    // instead of a division by zero.
    m_localScale = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
  }
  markMoved();
  // Placed anew in its new parent: its place there is where it now stands.
  if (m_placed) {
    m_placed = false;
    notePlace();
  }
  gameObject().world().refreshActivation(gameObject());
}

// Matches one name per level, depth first. For "A/B", a first child A without a B does not end the
// search: a later sibling also named A is tried.
Transform* Transform::find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : m_children) {
    if (c->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* r = c->find(path.substr(slash + 1))) return r;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return t;
}

// An object counts as its own child here.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == &other) return true;
  return false;
}

}  // namespace rl
