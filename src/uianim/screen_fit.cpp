/*
 * Scales the picture's pixel size by the ratio of the actual frame to the design screen and writes
 * the result as the texture's inset.
 */
#include "uianim/screen_fit.h"

#include "platform/engine.h"

namespace game {

bool fitToScreen(rl::ScreenTexture& texture, float designWidth, float designHeight) {
  const rl::Texture& picture = texture.texture();
  if (!picture || picture.width() <= 0 || picture.height() <= 0) return false;
  // The negated comparison refuses NaN as well as zero and negative sizes, so the divisions below
  // get a positive divisor.
  if (!(designWidth > 0) || !(designHeight > 0)) return false;
  const float w = static_cast<float>(picture.width());
  const float h = static_cast<float>(picture.height());
  const rl::Vec2 frame = rl::ScreenLayout::frameOf(texture.gameObject());
  // A 640 x 400 picture on the 1280 x 800 design takes half of each side: 960 x 540 on a 1920 x
  // 1080 frame.
  texture.setPixelInset({0, 0, w / designWidth * frame.x, h / designHeight * frame.y});
  return true;
}

}  // namespace game
