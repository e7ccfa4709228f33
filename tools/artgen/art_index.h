// Reads the lists of pictures (name -> {"size", "style", ...}, see
// picture_spec.h) and sounds (name -> {"kind", "seconds", ...}, see engine/audio/sound_description.h) that the scenes
// use, checking every entry.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_description.h"
#include "picture_spec.h"

namespace artgen {

struct SoundEntry {
  std::string name;
  rl::SoundDescription sound;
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
