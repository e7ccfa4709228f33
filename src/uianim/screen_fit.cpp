/*
 * Turns a picture's share of the design screen into a pixel inset on the live one.
 */
#include "uianim/screen_fit.h"

#include "platform/engine.h"

namespace game {

bool fitToScreen(rl::ScreenTexture& texture, float designWidth, float designHeight) {
  const rl::Texture& picture = texture.texture();
  if (!picture || picture.width() <= 0 || picture.height() <= 0) return false;
  // Written as negations so that NaN is refused too.
  if (!(designWidth > 0) || !(designHeight > 0)) return false;
  const float w = static_cast<float>(picture.width());
  const float h = static_cast<float>(picture.height());
  const float W = static_cast<float>(rl::Screen::width()), H = static_cast<float>(rl::Screen::height());
  // A 640 x 400 picture on a 1920 x 1200 screen gets 960 x 600.
  texture.setPixelInset({0, 0, w / designWidth * W, h / designHeight * H});
  return true;
}

}  // namespace game
