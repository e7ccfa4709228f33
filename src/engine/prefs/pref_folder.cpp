// Where the store lives when the executable is given no folder.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {

std::string defaultPrefFolder() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/ridgeline";
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    const passwd* pw = getpwuid(getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || home[0] == '\0') return {};
  return std::string(home) + "/.local/share/ridgeline";
}

}  // namespace rl
