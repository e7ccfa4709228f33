// A TrueType font read from a file, for the labels of generated pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace artgen {

class Font {
 public:
  // Null when the file cannot be read or is no font.
  static std::unique_ptr<Font> load(const std::string& path);

  // Coverage bitmap of one line of text at a pixel height.
  struct Bitmap {
    int width = 0, height = 0;
    std::vector<float> coverage;  // rows top to bottom
  };
  Bitmap render(const std::string& text, float pixelHeight) const;
  float measure(const std::string& text, float pixelHeight) const;

  ~Font();

 private:
  Font() = default;
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace artgen
