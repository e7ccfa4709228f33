// The whole content of a file, or nothing when it cannot be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rl {

std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace rl
