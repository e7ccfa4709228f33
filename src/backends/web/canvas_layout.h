// Where the game's canvas sits in the page: the game is drawn in landscape,
// so on a portrait window the canvas is turned a quarter clockwise to fill
// it. The page lays the canvas out on every resize and rotation; this maps
// the page's coordinates into the game's pixels (origin bottom left).
#pragma once

#include "platform/engine/math.h"

namespace rl {

struct CanvasLayout {
  double cssWidth = 1280, cssHeight = 800;  // the canvas before turning, CSS pixels
  int pixelWidth = 1280, pixelHeight = 800; // its backing store
  bool turned = false;                      // turned a quarter clockwise

  // A point in CSS pixels of the window to game pixels from the bottom left.
  Vec2 fromClient(double clientX, double clientY) const {
    // Turned clockwise, the canvas's top edge runs down the window's right side.
    const double x = turned ? clientY : clientX;
    // and its left edge along the window's top.
    const double y = turned ? cssHeight - clientX : clientY;
    const double sx = pixelWidth / (cssWidth > 0 ? cssWidth : 1), sy = pixelHeight / (cssHeight > 0 ? cssHeight : 1);
    return Vec2(static_cast<float>(x * sx), static_cast<float>(pixelHeight - y * sy));
  }
};

}  // namespace rl
