// Reads the lists of pictures (name -> {"size", "style", ...}, see
// picture_spec.h) and sounds (name -> {"kind", "seconds"}) that the scenes
// use, checking every entry.
#pragma once

#include <string>
#include <vector>

#include "picture_spec.h"

namespace artgen {

struct SoundEntry {
  std::string name;
  std::string kind;
  double seconds = 0;
};

struct ArtIndex {
  std::vector<PictureSpec> pictures;
  std::vector<SoundEntry> sounds;
  std::vector<std::string> errors;  // "<file>: entry 'x': ..." for each bad entry
};

// A missing file is an empty list; a file that is not a JSON object is an error.
void readPictureIndex(const std::string& path, ArtIndex& out);
void readSoundIndex(const std::string& path, ArtIndex& out);
// A name is usable as a file name: not empty, no folder parts.
bool isPlainName(const std::string& name);

}  // namespace artgen
