// What the screen shows after a frame's GUI pass, in drawing order, for a
// renderer to draw and for tests to read. Rectangles are screen pixels:
// screen textures, texts and the button-based elements from the bottom left
// (y up); immediate-mode draws in GUI coordinates (top left, y down) under
// their matrix. An element without a picture (a button or switch with no
// image of its own) is drawn as a plain panel.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/gameobject.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/gui/text_anchor.h"
#include "platform/gui/texture.h"

namespace rl {

struct GuiDraw {
  enum class Kind { ScreenTexture, ScreenText, Element, ElementText, Immediate };
  Kind kind = Kind::ScreenTexture;
  std::string objectPath;  // the drawing object ("" for an immediate draw made outside a hook)
  Ref<GameObject> object;  // the same object while it lives
  Texture texture;
  std::string text;
  TextAnchor anchor = TextAnchor::UpperLeft;
  Rect rect;          // for texts: the anchor point in x, y
  Color color;
  Mat4 matrix{1.0f};  // immediate draws only
  float depth = 0;
  int fontSize = 0;              // texts; 0: the font's own size
  Vec2 textureOffset{0, 0};      // element pictures with a scrolled material
};

using GuiDrawList = std::vector<GuiDraw>;

}  // namespace rl
