// Passing a recorded run on to another player: the page address that plays it, and its bytes as
// a replay file. Game code calls Sharing; the app installs how the device hands it on (a file
// and the clipboard on the desktop, the share sheet or the clipboard in the browser).
#pragma once

#include <string>

namespace rl {

struct SharedRun {
  std::string address;   // the page address that plays the run
  std::string fileName;  // a name for its bytes as a replay file ("Level4-42.28s.rlrun")
  std::string bytes;
};

class ShareTarget {
 public:
  virtual ~ShareTarget() = default;
  // Hands the run on; what the player is told about it ("Link copied").
  virtual std::string share(const SharedRun& run) = 0;
  // The page a shared address opens.
  virtual std::string page() const = 0;
};

struct Sharing {
  Sharing() = delete;
  // Through the installed target; with none, the address goes to the debug log only.
  static std::string share(const SharedRun& run);
  // The installed target's page, or `fallback` with none.
  static std::string page(const std::string& fallback);
  // Not owned; nullptr removes it.
  static void setTarget(ShareTarget* target);
};

}  // namespace rl
