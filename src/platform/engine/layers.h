// Render and physics layers by name: objects carry a layer index 0..31, and
// cameras pick the layers they draw by a bit per index.
#pragma once

#include <string_view>

namespace rl {

struct Layers {
  static constexpr int kCount = 32;
  // The index of the layer of that name (case matters), or -1 when the game
  // has no such layer.
  static int nameToLayer(std::string_view name);
  // The name of a layer index, or "" for an unnamed or out-of-range index.
  static std::string_view layerToName(int layer);
};

}  // namespace rl
