// The driving controls and hints of the generated art: pedals, the hand
// brake, the steering wheel, the pointing finger and the loading spinner.
#pragma once

#include "canvas.h"
#include "picture_spec.h"

namespace artgen {

class Font;

void paintPedal(Canvas& c, const PictureSpec& s, const Font* bold);
void paintHandBrake(Canvas& c, const PictureSpec& s, const Font* bold);
void paintWheel(Canvas& c);
void paintFinger(Canvas& c);
void paintSpinner(Canvas& c, const PictureSpec& s);

}  // namespace artgen
