// Sizes a screen texture's pixel inset so that it covers the same share of
// the screen as its picture covers of the design screen (1280 x 800 unless
// told otherwise). Shared by every screen that fits its pictures this way.
#pragma once

#include "platform/gui.h"

namespace game {

inline constexpr float kDesignWidth = 1280;
inline constexpr float kDesignHeight = 800;

// The inset (0, 0, w / designWidth x screen width, h / designHeight x screen
// height) on the live screen, each axis on its own: the picture stretches
// with the screen's shape. An element held by a ScreenAnchor keeps its shape
// by carrying no fitting at all. Returns false, leaving the inset alone, when
// the picture has no size or the design size is not positive.
bool fitToScreen(rl::ScreenTexture& texture, float designWidth = kDesignWidth, float designHeight = kDesignHeight);

}  // namespace game
