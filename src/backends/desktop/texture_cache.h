// GPU pictures by name, read on first use from the picture folders in
// order (the generated pictures first, then the asset folder's own). A name
// found nowhere is drawn as a checker pattern and reported once.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/desktop/gl_api.h"

namespace rl {

class TextureCache {
 public:
  TextureCache(std::vector<std::string> folders, std::function<void(const std::string&)> log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture's texture; the checker when it cannot be read.
  GLuint get(const std::string& name);
  // A plain white texture, for untextured drawing.
  GLuint white() const { return m_white; }
  // A soft round spot, dark in the middle (shadows under vehicles).
  GLuint blob() const { return m_blob; }

 private:
  GLuint upload(int w, int h, const unsigned char* rgba, bool mipmaps);

  std::vector<std::string> m_folders;
  std::function<void(const std::string&)> m_log;
  std::unordered_map<std::string, GLuint> m_textures;
  GLuint m_white = 0, m_checker = 0, m_blob = 0;
};

}  // namespace rl
