// Immediate-mode drawing from onGUI hooks. GUI coordinates are pixels from
// the top left corner, y down. The matrix starts as the identity at every
// GUI pass; a hook that changes it saves and restores it. Each pass's draws
// are recorded for the renderer.
#pragma once

#include "platform/engine/math.h"
#include "platform/gui/texture.h"

namespace rl {

struct GUI {
  static Mat4 matrix();
  static void setMatrix(const Mat4& m);
  // Tint of the following draws (1, 1, 1, 1 at the start of a pass).
  static Color color();
  static void setColor(Color c);
  // Draws the picture stretched into the rectangle under the current matrix.
  // Outside a GUI pass nothing is drawn and an error is logged; an empty
  // picture draws nothing.
  static void drawTexture(Rect position, const Texture& texture);
};

struct GUIUtility {
  // Turns the GUI matrix by `degrees` about the GUI point `pivot`; a
  // positive angle turns clockwise on screen.
  static void rotateAroundPivot(float degrees, Vec2 pivot);
};

}  // namespace rl
