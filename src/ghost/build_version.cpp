/*
 * Takes both strings from build definitions, so builds left at "dev" accept each other's runs.
 */
#include "ghost/build_version.h"

#ifndef RL_BUILD_VERSION
#define RL_BUILD_VERSION "dev"
#endif
#ifndef RL_SHARE_PAGE
#define RL_SHARE_PAGE "http://127.0.0.1:8080/index.html"
#endif

namespace ghost {

const char* buildVersion() { return RL_BUILD_VERSION; }

const char* sharePage() { return RL_SHARE_PAGE; }

}  // namespace ghost
