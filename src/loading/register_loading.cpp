#include "loading/register_loading.h"
#include "loading/load_game.h"
#include "loading/loading_scene.h"
#include "loading/promise_loading.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerLoadingClasses() {
  rl::registerClass<LoadingScene>("LoadingScene");
  rl::registerClass<LoadGame>("LoadGame");
  rl::registerClass<PromiseLoading>("PromiseLoading");
}

}  // namespace game
