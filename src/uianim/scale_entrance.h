// The scale entrance shared by the level-complete, level-failed and
// mode-selection panels: five elements grow from zero width and height, one
// after another, on the panel's first frame.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/engine.h"

namespace game {

struct EntranceElement {
  std::string_view field;
  rl::Ref<rl::GameObject> object;
};

// Delays in seconds by place in the list.
inline constexpr std::array<float, 5> kScaleEntranceDelays = {0.05f, 0.2f, 0.25f, 0.3f, 0.35f};

// An element the scene left empty is reported and skipped.
void startScaleEntrance(const rl::Component& owner, const std::array<EntranceElement, 5>& elements);

}  // namespace game
