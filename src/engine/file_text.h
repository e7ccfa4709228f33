// Reading a whole file the game was given: only a regular file, and only up to a cap that fits
// its kind, so that a pipe, a device or a runaway file is refused by name instead of hanging or
// filling memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rl {

// The caps, one per kind of file: far above anything the game ships, low enough to refuse a
// wrong file before it is read.
namespace file_caps {
inline constexpr std::size_t kMB = std::size_t{1} << 20;
inline constexpr std::size_t kScene = 32 * kMB;
inline constexpr std::size_t kTemplate = 8 * kMB;
inline constexpr std::size_t kAssetIndex = 4 * kMB;  // pictures.json, sounds.json
inline constexpr std::size_t kHeightmap = 32 * kMB;
inline constexpr std::size_t kPicture = 32 * kMB;
inline constexpr std::size_t kSound = 64 * kMB;
inline constexpr std::size_t kFont = 64 * kMB;
inline constexpr std::size_t kInputScript = 8 * kMB;
}  // namespace file_caps

struct FileRead {
  std::optional<std::string> bytes;  // the whole file, when it could be read
  std::string problem;               // why not: "does not exist", "is not a regular file", ...
  bool missing = false;              // nothing is at the path
};

// A name with a NUL byte in it is refused (the system would read the name cut short there), and
// a link that leads round in a loop is named as such.
FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes);

// The file `relative` of `folder`, refused when links lead it out of the folder: the same rule
// for a link as for a name with "..".
FileRead readFileWithin(const std::filesystem::path& folder, const std::string& relative, std::size_t maxBytes);

// The log text for a file that is there but was refused: "NAME: cannot read it: it is not a
// regular file".
inline std::string refusedFileText(const std::string& name, const FileRead& read) {
  return name + ": cannot read it: it " + read.problem;
}

// The bytes, or nothing when the file is missing or refused.
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = 64 * file_caps::kMB);

}  // namespace rl
