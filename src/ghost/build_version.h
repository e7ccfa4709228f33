// The game's build version, as a recorded run is stamped with it and a replay checks it.
#pragma once

namespace ghost {

const char* buildVersion();
// The page a shared run's address opens when the game is not itself a page (the desktop): the
// site the build is served from.
const char* sharePage();

}  // namespace ghost
