/*
 * Answers how large a picture is from a map in memory, filled from the index at construction and
 * later by size() itself. A lookup tries the map first, then the header of the picture's own file,
 * and stores what the header says so the next call needs no file. Non-empty names that fail both
 * are noted in a second map, which limits the log, not the work: their files are tried again on
 * later calls.
 */
#include "engine/gui/picture_catalogue.h"
#include "engine/asset_name.h"
#include "engine/image_file.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace rl {

PictureCatalogue::PictureCatalogue(World& world) : m_world(world) { readIndex(); }

void PictureCatalogue::add(std::string name, int width, int height) {
  m_sizes[std::move(name)] = {width, height};
}

void PictureCatalogue::readIndex() {
  const FileRead file = m_world.readAsset("pictures.json", file_caps::kAssetIndex);
  // An absent index is normal and stays silent; a file that exists but was refused is logged. Both
  // leave the map empty, so sizes then come from headers.
  if (!file.bytes && !file.missing) m_world.log().write("[error] " + refusedFileText("pictures.json", file));
  const std::optional<std::string>& text = file.bytes;
  if (!text) return;
  // The last argument turns exceptions off: bad JSON comes back as a discarded value.
  const Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    m_world.log().write("[error] pictures.json: not a JSON object of name -> {\"size\": [width, height], ...}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // An entry is {"size": [w, h], "style": ...}; the art tool reads the rest.
    const Json* v = &it.value();
    // An entry that is not an object is checked as it stands, so a bare [64, 32] is accepted too.
    if (v->is_object()) {
      auto size = v->find("size");
      v = size == v->end() ? nullptr : &*size;
    }
    // The type checks must precede the reads, and the range is tested in 64 bits before the
    // narrowing to int below. A width of 65537 skips that entry alone.
    if (!v || !v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() || !(*v)[1].is_number_integer() ||
        (*v)[0].get<int64_t>() < 0 || (*v)[1].get<int64_t>() < 0 || (*v)[0].get<int64_t>() > 65536 ||
        (*v)[1].get<int64_t>() > 65536) {
      m_world.log().write("[error] pictures.json: entry '" + it.key() +
                          "' must have \"size\": [width, height] in whole pixels from 0 to 65536; skipped");
      continue;
    }
    m_sizes[it.key()] = {(*v)[0].get<int>(), (*v)[1].get<int>()};
  }
}

std::optional<std::pair<int, int>> PictureCatalogue::readHeader(const std::string& name) const {
  if (m_world.assetRoot().empty()) return std::nullopt;
  // A name is a plain asset name: no way out of the pictures folder.
  if (!isSafeAssetPath(name)) return std::nullopt;
  for (const char* ext : {".png", ".jpg", ".jpeg"}) {
    const std::string rel = "pictures/" + name + ext;
    const FileRead file = m_world.readAsset(rel, file_caps::kPicture);
    if (!file.bytes) {
      if (!file.missing) m_world.log().write("[error] " + refusedFileText(rel, file));
      continue;
    }
    // A file whose header cannot be read does not end the search; the next extension is tried.
    if (auto size = imageSize(*file.bytes)) return size;
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> PictureCatalogue::size(std::string_view name) {
  const std::string key(name);
  if (auto it = m_sizes.find(key); it != m_sizes.end()) return it->second;
  if (key.empty()) return std::nullopt;
  if (auto s = readHeader(key)) {
    m_sizes[key] = *s;
    return s;
  }
  if (!m_reported[key]) {
    m_reported[key] = true;
    m_world.log().write("[error] picture '" + key +
                        "' is neither in pictures.json nor a readable pictures/" + key +
                        ".png; its size reads 0 x 0");
  }
  return std::nullopt;
}

}  // namespace rl
