// Pixel sizes of the picture assets by name. Read from the asset folder:
// pictures.json ({"name": {"size": [w, h], ...}, ...}) first, then the header of
// pictures/<name>.png (or .jpg) for names it does not list. A name found in
// neither logs one error and has size 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/world.h"

namespace rl {

class PictureCatalogue final : public Service {
 public:
  explicit PictureCatalogue(World& world);

  // Adds or replaces a size (tests, generated pictures).
  void add(std::string name, int width, int height);
  // The size of the picture, or nothing (with one error per name) when unknown.
  std::optional<std::pair<int, int>> size(std::string_view name);

 private:
  void readIndex();
  std::optional<std::pair<int, int>> readHeader(const std::string& name) const;

  World& m_world;
  std::unordered_map<std::string, std::pair<int, int>> m_sizes;
  std::unordered_map<std::string, bool> m_reported;
};

}  // namespace rl
