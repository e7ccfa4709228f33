// The game's layer table: the standard layers, the layer of the obstacle
// copies that the eye cameras draw, and the guides (arrows and their distances)
// that only the follow camera draws.
#include "platform/engine/layers.h"

#include <array>
#include <utility>

namespace rl {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 7> kLayers = {{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "EyeCamLayer"},
    {9, "Guides"},
}};
}  // namespace

int Layers::nameToLayer(std::string_view name) {
  for (const auto& [index, layerName] : kLayers)
    if (layerName == name) return index;
  return -1;
}

std::string_view Layers::layerToName(int layer) {
  for (const auto& [index, layerName] : kLayers)
    if (index == layer) return layerName;
  return {};
}

}  // namespace rl
