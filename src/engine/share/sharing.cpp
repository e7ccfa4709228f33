// The static share calls of game code, forwarded to the target the app installed.
#include "platform/share.h"

#include "platform/engine/log.h"

namespace rl {
namespace {

ShareTarget* g_target = nullptr;

}  // namespace

void Sharing::setTarget(ShareTarget* target) { g_target = target; }

std::string Sharing::share(const SharedRun& run) {
  if (g_target) return g_target->share(run);
  Debug::log("Shared run: " + run.address);
  return "Link written to the log";
}

std::string Sharing::page(const std::string& fallback) { return g_target ? g_target->page() : fallback; }

}  // namespace rl
