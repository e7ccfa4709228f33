// The drawn scenery of the generated art: the game's title, full-screen
// off-road landscapes and the side views of the ten vehicle models.
#pragma once

#include <string>

#include "canvas.h"

namespace artgen {

class Font;

// The title art: `label`'s first line large in gold over a mountain ridge, a second line
// (after '\n') small beneath it, filling the rectangle (x, y, w, h).
void paintTitle(Canvas& c, const Font* bold, const std::string& label, float x, float y, float w, float h);
// Sky, mountains, hills and a dirt track winding away; `variant` changes the lay of the land.
void paintLandscape(Canvas& c, int variant);
// A vehicle of `model` (one of vehicleModels()) seen from its left side, facing right,
// standing on the bottom of the rectangle (x, y, w, h).
void paintVehicleSide(Canvas& c, const std::string& model, Rgba body, float x, float y, float w, float h);

}  // namespace artgen
