/*
 * Turns picture and sound lists, each a JSON object keyed by name, into entries of an `ArtIndex`.
 * Both readers go through `forEachEntry`, which parses the file, checks the key and hands the
 * value on for the reader's own checks. A bad entry adds a line to `errors` and the rest are still
 * read, so problems show only there. Results are appended, so several files can be gathered in one
 * index.
 */
#include "art_index.h"
#include "engine/asset_name.h"
#include "engine/file_text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "sound_synth.h"

namespace artgen {

namespace {

std::optional<nlohmann::json> readObject(const std::string& path, ArtIndex& out) {
  const std::optional<std::string> text = rl::readWholeFile(path);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off; broken text comes back as a discarded value, caught
  // below.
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
  // The length counts bytes, so a letter outside ASCII takes up more than one in UTF-8.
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
    // `contains` must come before `[]`, which on a const object requires the key to exist.
    if (!v.is_object() || !v.contains("kind") || !v["kind"].is_string() || !v.contains("seconds") ||
        !v["seconds"].is_number() || !std::isfinite(v["seconds"].get<double>()) || v["seconds"].get<double>() <= 0 ||
        v["seconds"].get<double>() > 120) {
      out.errors.push_back(where + ": expected {\"kind\": name, \"seconds\": length above 0 and up to 120}");
      return;
    }
    const std::string kind = v["kind"].get<std::string>();
    // The synth made here is dropped at once; only whether the kind is known matters.
    if (!SoundSynth::make(kind, 0)) {
      std::string known;
      for (const std::string& k : SoundSynth::kinds()) known += (known.empty() ? "" : ", ") + k;
      out.errors.push_back(where + ": unknown kind '" + kind + "' (known: " + known + ")");
      return;
    }
    out.sounds.push_back({name, kind, v["seconds"].get<double>()});
  });
}

}  // namespace artgen
