#include "backends/desktop/screenshot.h"

#include <vector>

#include "backends/desktop/gl_api.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace rl {

std::string saveScreenshot(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return "nothing to save: the screen is " + std::to_string(width) + " x " + std::to_string(height);
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The picture is opaque whatever alpha the blending left behind.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  // OpenGL reads bottom row first; PNG rows run from the top.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
    return "cannot write the screenshot '" + path + "'";
  return {};
}

}  // namespace rl
