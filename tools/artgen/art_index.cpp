/*
 * Loads a JSON object from disk and turns its entries into picture or sound records. Both readers
 * hand a callback to forEachEntry, which opens the file through readObject, filters the names and
 * builds the text that places an error. Results and errors are appended to the ArtIndex passed in,
 * so the two lists can share one, and a bad entry does not stop the ones after it.
 */
#include "art_index.h"
#include "engine/asset_name.h"
#include "engine/file_text.h"

#include <cmath>

#include <nlohmann/json.hpp>


namespace artgen {

namespace {

std::optional<nlohmann::json> readObject(const std::string& path, ArtIndex& out) {
  const std::optional<std::string> text = rl::readWholeFile(path);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off: broken syntax gives a discarded value, which the next
  // test catches together with a top level that is an array or a number.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    out.errors.push_back(path + ": not a JSON object");
    return std::nullopt;
  }
  return j;
}

// Hands each entry of an index with a plain name to `read` (with the text that names it in an
// error); an entry with any other name is reported and left out.
template <class Read>
void forEachEntry(const std::string& path, ArtIndex& out, Read read) {
  auto j = readObject(path, out);
  if (!j) return;
  for (auto it = j->begin(); it != j->end(); ++it) {
    const std::string where = path + ": entry '" + it.key() + "'";
    if (!isPlainName(it.key())) {
      out.errors.push_back(where + ": the name must be a plain file name");
      continue;
    }
    read(it.key(), it.value(), where);
  }
}

}  // namespace

bool isPlainName(const std::string& name) {
  // The limit counts bytes, not letters; the tool adds ".png" or ".wav", so the longest file name
  // is 204 bytes.
  return rl::isPlainAssetName(name) && name.size() <= 200;
}

void readPictureIndex(const std::string& path, ArtIndex& out) {
  forEachEntry(path, out, [&](const std::string& name, const nlohmann::json& v, const std::string& where) {
    std::string error;
    if (auto spec = readPictureSpec(name, v, error)) out.pictures.push_back(std::move(*spec));
    else out.errors.push_back(where + ": " + error);
  });
}

void readSoundIndex(const std::string& path, ArtIndex& out) {
  forEachEntry(path, out, [&](const std::string& name, const nlohmann::json& v, const std::string& where) {
    rl::SoundDescription sound;
    // An empty string means the description was read; any other text is the reason it was refused.
    const std::string error = rl::readSoundDescription(v, sound);
    if (!error.empty()) {
      out.errors.push_back(where + ": " + error);
      return;
    }
    out.sounds.push_back({name, std::move(sound)});
  });
}

}  // namespace artgen
