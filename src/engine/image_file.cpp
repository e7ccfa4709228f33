#include "engine/image_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace rl {

std::optional<std::pair<int, int>> imageFileSize(const std::string& path) {
  int w = 0, h = 0, comp = 0;
  if (!stbi_info(path.c_str(), &w, &h, &comp)) return std::nullopt;
  return std::make_pair(w, h);
}

std::optional<ImagePixels> readImageFile(const std::string& path) {
  ImagePixels image;
  int comp = 0;
  stbi_set_flip_vertically_on_load(1);
  unsigned char* pixels = stbi_load(path.c_str(), &image.width, &image.height, &comp, 4);
  if (!pixels) return std::nullopt;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace rl
