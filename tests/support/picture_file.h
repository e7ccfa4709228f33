// Pictures the game or the art tool wrote (screenshots, painted pictures),
// read back through the game's own decoder, and the count that tells real
// content from a flat fill.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/file_text.h"
#include "engine/image_file.h"

namespace rl {

// The pixels (rows bottom first), or nothing when the file is missing or no picture.
inline std::optional<ImagePixels> readPicture(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = readWholeFile(path, file_caps::kPicture);
  return bytes ? decodeImage(*bytes) : std::nullopt;
}

// The colours a picture holds, counted at 5 bits a channel.
inline int distinctColours(const ImagePixels& p) {
  std::vector<bool> seen(1 << 15);
  int n = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    const int key = (p.rgba[i] >> 3) << 10 | (p.rgba[i + 1] >> 3) << 5 | (p.rgba[i + 2] >> 3);
    if (!seen[key]) seen[key] = true, ++n;
  }
  return n;
}

}  // namespace rl
