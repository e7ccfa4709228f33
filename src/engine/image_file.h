// The program's one reader of PNG and JPEG pictures: the size from a file's
// header (the picture catalogue) and the pixels (the renderers' textures).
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

// Width and height from the file's header, or nullopt when it is no picture.
std::optional<std::pair<int, int>> imageFileSize(const std::string& path);
// The pixels, rows bottom first as texture coordinates count them.
std::optional<ImagePixels> readImageFile(const std::string& path);

}  // namespace rl
