// A fresh runtime per test, stepped by hand at a fixed frame time, with the
// log kept for assertions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"

namespace rl::test {

class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(WorldConfig config = {}) : world(std::move(config)) {}
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world.step(dt);
  }
  const std::vector<std::string>& logLines() { return world.log().lines(); }
  bool logged(const std::string& line) { return world.log().contains(line); }

  World world;
};

}  // namespace rl::test
