// The files a run writes at its end (--log, --state, --screenshot), checked before the run
// starts: none may land on the preference store or a file beside it that belongs to it, by any
// path or link, and the state file must be writable.
#pragma once

#include <string>

#include "app/options.h"

namespace app {

// The error text for the user, or empty. `storeFolder` is the folder the store lives in.
std::string checkReportFiles(const Options& options, const std::string& storeFolder);

}  // namespace app
