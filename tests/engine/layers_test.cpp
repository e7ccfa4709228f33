// Layer names to indices and back, as the obstacle copies and cameras use them.
#include <gtest/gtest.h>

#include "platform/engine/layers.h"

namespace rl {
namespace {

TEST(Layers, NamesAndIndicesMatchBothWays) {
  struct Case {
    const char* name;
    int layer;
  };
  const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2},
                        {"Water", 4},   {"UI", 5},            {"EyeCamLayer", 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(Layers::nameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(Layers::layerToName(c.layer), c.name) << c.layer;
  }
}

TEST(Layers, UnknownNamesAndIndicesReadAsNone) {
  for (const char* name : {"", "eyecamlayer", "EyeCamLayer ", "Nothing"}) EXPECT_EQ(Layers::nameToLayer(name), -1) << name;
  for (int layer : {-1, 3, 7, 31, 32, 1000}) EXPECT_EQ(Layers::layerToName(layer), "") << layer;
}

}  // namespace
}  // namespace rl
