// The files a run writes at its end (--log, --state, --screenshot), checked before the run
// starts: none may land on the preference store or a file beside it that belongs to it, by any
// path or link, and the state file must be writable.
#pragma once

#include <string>

#include "app/options.h"
#include "platform/engine/status.h"

namespace app {

// Refused with the reason for the user. `storeFolder` is the folder the store lives in.
rl::Status checkReportFiles(const Options& options, const std::string& storeFolder);

}  // namespace app
