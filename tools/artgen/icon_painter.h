// Draws the icons of the picture list (play, home, lock, vehicle...) as
// flat shapes in one ink colour, each inside a square.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

class Font;

// The icon `name` (one of iconNames()) in the square of side `size` centred on (cx, cy);
// `off` crosses it out.
void paintIcon(Canvas& c, const std::string& name, float cx, float cy, float size, Rgba ink, bool off);

}  // namespace artgen
