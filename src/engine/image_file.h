// The program's one decoder of PNG and JPEG pictures: the size from a
// picture's header (the picture catalogue) and its pixels (the renderers'
// textures), both from the bytes of a file already read.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rl {

struct ImagePixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // 4 bytes a pixel, rows bottom first
};

// Width and height from the header, or nullopt when the bytes are no picture.
std::optional<std::pair<int, int>> imageSize(const std::string& bytes);
// The pixels, rows bottom first as texture coordinates count them.
std::optional<ImagePixels> decodeImage(const std::string& bytes);

}  // namespace rl
