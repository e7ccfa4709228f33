// Generates the game's pictures and sounds from the lists the scenes use:
//   artgen --pictures pictures.json --sounds sounds.json --font FONT.ttf [--bold-font BOLD.ttf]
//          [--scale K] --out DIR
// writes DIR/pictures/<name>.png at the listed size times K (default 1: a
// listed size is design pixels, which the game keeps; K more pixels in each
// of them keep a picture sharp on screens K times the design size) and
// DIR/sounds/<name>.wav. Bad entries are named; every good one is still made.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art_index.h"
#include "font.h"
#include "picture_painter.h"
#include "engine/audio/synth/sound_synth.h"
#include "engine/audio/wav_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

int main(int argc, char** argv) {
  std::string pictures, sounds, fontPath, boldPath, outDir;
  float scale = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--pictures") pictures = argv[i + 1];
    else if (a == "--sounds") sounds = argv[i + 1];
    else if (a == "--font") fontPath = argv[i + 1];
    else if (a == "--bold-font") boldPath = argv[i + 1];
    else if (a == "--out") outDir = argv[i + 1];
    else if (a == "--scale") {
      const std::string v = argv[i + 1];
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), scale);
      if (ec != std::errc() || end != v.data() + v.size() || !(scale >= 0.25f && scale <= 8)) {
        std::fprintf(stderr, "artgen: --scale '%s': expected a number from 0.25 to 8\n", v.c_str());
        return 2;
      }
    }
    else {
      std::fprintf(stderr, "artgen: unknown option '%s'\n", a.c_str());
      return 2;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr,
                 "usage: artgen --pictures FILE --sounds FILE --font FILE [--bold-font FILE] [--scale K] --out DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(outDir) / "pictures", ec);
  fs::create_directories(fs::path(outDir) / "sounds", ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create '%s': %s\n", outDir.c_str(), ec.message().c_str());
    return 1;
  }

  artgen::ArtIndex index;
  if (!pictures.empty()) artgen::readPictureIndex(pictures, index);
  if (!sounds.empty()) artgen::readSoundIndex(sounds, index);

  auto font = fontPath.empty() ? nullptr : artgen::Font::load(fontPath);
  if (!font) std::fprintf(stderr, "artgen: no font at '%s'; pictures get no label text\n", fontPath.c_str());
  auto bold = boldPath.empty() ? nullptr : artgen::Font::load(boldPath);
  if (!boldPath.empty() && !bold) std::fprintf(stderr, "artgen: no font at '%s'; titles use the plain font\n", boldPath.c_str());
  const artgen::PicturePainter painter(font.get(), bold.get(), scale);

  int failures = 0;
  for (const auto& p : index.pictures) {
    const artgen::Canvas c = painter.paint(p);
    const std::string file = (fs::path(outDir) / "pictures" / (p.name + ".png")).string();
    const auto bytes = c.bytes();
    if (!stbi_write_png(file.c_str(), c.width(), c.height(), 4, bytes.data(), c.width() * 4)) {
      std::fprintf(stderr, "artgen: cannot write '%s'\n", file.c_str());
      ++failures;
    }
  }
  for (const auto& s : index.sounds) {
    const std::string file = (fs::path(outDir) / "sounds" / (s.name + ".wav")).string();
    const auto samples = rl::SoundSynth::make(s.sound.kind, s.sound.seconds, s.sound.params);
    if (!samples || !rl::writeWav(file, *samples, rl::SoundSynth::kSampleRate)) {
      std::fprintf(stderr, "artgen: cannot write '%s'\n", file.c_str());
      ++failures;
    }
  }
  for (const std::string& e : index.errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
  std::printf("artgen: %zu pictures, %zu sounds into %s\n", index.pictures.size(), index.sounds.size(),
              outDir.c_str());
  return failures || !index.errors.empty() ? 1 : 0;
}
