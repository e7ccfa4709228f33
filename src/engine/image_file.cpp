/*
 * Reads picture sizes and pixels through stb_image, whose implementation is compiled into this
 * source and must not be defined in a second one. Both functions return nothing when the library
 * rejects the bytes.
 */
#include "engine/image_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace rl {

namespace {
const stbi_uc* data(const std::string& bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }
int length(const std::string& bytes) { return static_cast<int>(bytes.size()); }
}  // namespace

std::optional<std::pair<int, int>> imageSize(const std::string& bytes) {
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data(bytes), length(bytes), &w, &h, &comp)) return std::nullopt;
  return std::make_pair(w, h);
}

std::optional<ImagePixels> decodeImage(const std::string& bytes) {
  ImagePixels image;
  int comp = 0;
  // The flag is global to the library; it puts the bottom row first.
  stbi_set_flip_vertically_on_load(1);
  // The final 4 asks for RGBA whatever the file holds, which the copy below relies on; comp
  // receives the file's own channel count.
  unsigned char* pixels = stbi_load_from_memory(data(bytes), length(bytes), &image.width, &image.height, &comp, 4);
  if (!pixels) return std::nullopt;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  // The library owns this buffer, so it is freed once copied.
  stbi_image_free(pixels);
  return image;
}

}  // namespace rl
