// Asset names come from scene data: only a name that stays inside its asset
// folder may become a file path. One rule for every loader.
#pragma once

#include <string_view>

namespace rl {

// A relative name below its folder ("Btn_Play", "frames/fire1"): not empty,
// not absolute, no "..", no backslash, no NUL (which would cut the name short).
// Links that lead out of the folder are refused where the file is read.
inline bool isSafeAssetPath(std::string_view name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// A plain file name of its folder: a safe path without any folder part.
inline bool isPlainAssetName(std::string_view name) {
  return isSafeAssetPath(name) && name.find('/') == std::string_view::npos;
}

}  // namespace rl
