// Sizes a screen texture's pixel inset so that it covers the same share of
// the screen as its picture covers of the design screen (1280 x 800 unless
// told otherwise). Shared by every screen that fits its pictures this way.
#pragma once

#include "platform/gui.h"

namespace game {

inline constexpr float kDesignWidth = 1280;
inline constexpr float kDesignHeight = 800;

// The inset (0, 0, w / designWidth x screen width, h / designHeight x screen
// height), the screen being the one the texture is read on (the design
// screen under a ScreenAnchor, see ScreenLayout::frameOf). Returns false,
// leaving the inset alone, when the picture has no size or the design size is
// not positive.
bool fitToScreen(rl::ScreenTexture& texture, float designWidth = kDesignWidth, float designHeight = kDesignHeight);

}  // namespace game
