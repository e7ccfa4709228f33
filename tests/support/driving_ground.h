// The physics tests' flat ground and player vehicle, opened up for control
// tests that need a real vehicle or character on the ground.
#pragma once

#include "physics/physics_fixture.h"

namespace rl::test {

struct DrivingGround : PhysicsTest {
  using PhysicsTest::groundScene;
  using PhysicsTest::kStep;
  using PhysicsTest::vehicleEntries;
};

}  // namespace rl::test
