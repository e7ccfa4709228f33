// Moves a damaged preference file, with the journal files that belong to it, out of the way
// under a free name, so that its bytes stay for a look later and a new file can take its place.
#pragma once

#include <string>

namespace rl {

struct MovedAside {
  std::string target;  // where the file went; empty when it was not moved
  std::string error;   // why not all of it was moved; empty on success
};

// Whether anything (a file, a link, a folder) is at `path`; an unreadable folder counts as yes.
bool pathTaken(const std::string& path);

// To `path`.corrupt-<n> (and `path`.corrupt-<n>-wal and so on) for the lowest n under which no
// file exists. Never replaces a file. With `path` gone, only its journals move; `target` is
// then where they went, or empty when there were none.
MovedAside moveDamagedAside(const std::string& path);

}  // namespace rl
