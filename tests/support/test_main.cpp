// The test program: every world a test makes simulates physics, as the
// game's own worlds do.
#include <gtest/gtest.h>

#include "app/backends.h"

int main(int argc, char** argv) {
  app::installBackends();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
