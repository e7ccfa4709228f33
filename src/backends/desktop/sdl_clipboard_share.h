// Shares a run from the desktop window: its address on the clipboard, to paste where a friend
// will see it, and its replay file written as headless runs write it.
#pragma once

#include "engine/share/file_share_target.h"

namespace rl {

class ClipboardShareTarget final : public FileShareTarget {
 public:
  using FileShareTarget::FileShareTarget;
  std::string share(const SharedRun& run) override;
};

}  // namespace rl
