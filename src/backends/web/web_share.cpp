#include "backends/web/web_share.h"

#include <emscripten/emscripten.h>

// 2: the share sheet opened, 1: the address went to the clipboard, 0: neither could be asked.
EM_JS(int, rl_web_share_run, (const char* address), {
  return Module.rlShareRun ? Module.rlShareRun(UTF8ToString(address)) : 0;
});

namespace rl {

std::string WebShareTarget::share(const SharedRun& run) {
  switch (rl_web_share_run(run.address.c_str())) {
    case 2:
      return "Choose where to send the link";
    case 1:
      return "Link copied";
    default:
      return "This browser cannot share the link";
  }
}

}  // namespace rl
