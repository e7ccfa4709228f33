// A box collision shape. Scene data: "BoxCollider" with size and the
// common collider fields.
#pragma once

#include "platform/physics/collider.h"

namespace rl {

class BoxCollider final : public Collider {
 public:
  Vec3 size() const { return m_size; }
  void setSize(Vec3 s);
  static void reflect(ClassBuilder<BoxCollider>& c);

 private:
  Vec3 m_size{1, 1, 1};
};

}  // namespace rl
