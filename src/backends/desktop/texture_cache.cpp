/*
 * Turns picture names into OpenGL textures, searching the folders once for each name. The
 * constructor uploads three built-in pictures: plain white for the empty name, a checker for
 * failures and a soft round blob. get stores its outcome in m_textures, the checker included, so a
 * picture that failed is neither searched for nor logged again. An OpenGL context must be current
 * from construction to destruction.
 */
#include "backends/desktop/texture_cache.h"
#include "engine/asset_name.h"
#include "engine/file_text.h"
#include "engine/image_file.h"

#include <cmath>
#include <filesystem>

namespace rl {

TextureCache::TextureCache(std::vector<std::string> folders, std::function<void(const std::string&)> log)
    : m_folders(std::move(folders)), m_log(std::move(log)) {
  const unsigned char white[4] = {255, 255, 255, 255};
  m_white = upload(1, 1, white, false);
  unsigned char checker[8 * 8 * 4];
  for (int i = 0; i < 64; ++i) {
    // Squares of 2 x 2 pixels: pixel 10 (column 2, row 1) sums to 1 + 0, odd, so it is on; pixel
    // 18 (column 2, row 2) sums to 2 and is off.
    const bool on = ((i % 8) / 2 + (i / 8) / 2) % 2;
    checker[i * 4 + 0] = on ? 255 : 40, checker[i * 4 + 1] = on ? 0 : 40, checker[i * 4 + 2] = on ? 255 : 40;
    checker[i * 4 + 3] = 255;
  }
  m_checker = upload(8, 8, checker, false);
  constexpr int kBlob = 64;
  std::vector<unsigned char> blob(kBlob * kBlob * 4);
  for (int y = 0; y < kBlob; ++y)
    for (int x = 0; x < kBlob; ++x) {
      const float dx = (x + 0.5f) / kBlob * 2 - 1, dy = (y + 0.5f) / kBlob * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Fades from the centre to the rim: d = 0.5 gives 0.75, stored as 191. In the corners d
      // exceeds 1, where the formula alone would go negative.
      const float a = d >= 1 ? 0 : (1 - d * d);
      unsigned char* p = &blob[static_cast<size_t>(y * kBlob + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(a * 255);
    }
  m_blob = upload(kBlob, kBlob, blob.data(), true);
}

TextureCache::~TextureCache() {
  // Failed names share the checker's id, which is deleted once below.
  for (auto& [name, id] : m_textures)
    if (id != m_checker) glDeleteTextures(1, &id);
  glDeleteTextures(1, &m_white);
  glDeleteTextures(1, &m_checker);
  glDeleteTextures(1, &m_blob);
}

GLuint TextureCache::upload(int w, int h, const unsigned char* rgba, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mipmaps || w > 8 ? GL_LINEAR : GL_NEAREST);
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // OpenGL's default minifying filter needs mipmaps; left at that, this texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, w > 8 ? GL_LINEAR : GL_NEAREST);
  }
  return id;
}

GLuint TextureCache::get(const std::string& name) {
  if (name.empty()) return m_white;
  if (auto it = m_textures.find(name); it != m_textures.end()) return it->second;
  GLuint id = m_checker;
  // A name is a plain picture name: nothing outside the picture folders is read.
  if (isSafeAssetPath(name)) {
    namespace fs = std::filesystem;
    for (const std::string& folder : m_folders) {
      for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        const std::string path = (fs::path(folder) / (name + ext)).string();
        const FileRead file = readFileWithin(folder, name + ext, file_caps::kPicture);
        if (!file.bytes) {
          // A missing file is passed over quietly, as other endings and folders may still have it.
          if (!file.missing) m_log("[error] " + refusedFileText(path, file));
          continue;
        }
        std::optional<ImagePixels> image = decodeImage(*file.bytes);
        if (!image) continue;
        id = upload(image->width, image->height, image->rgba.data(), true);
        break;
      }
      // The inner break leaves just the endings; this one ends the folder search, so an earlier
      // folder wins.
      if (id != m_checker) break;
    }
  }
  if (id == m_checker) m_log("[warning] picture '" + name + "' not found in the picture folders; drawn as a checker");
  m_textures.emplace(name, id);
  return id;
}

}  // namespace rl
