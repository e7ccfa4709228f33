#include "game/register_all.h"

namespace game {

void registerAll() {
  registerStateClasses();
  registerDrivingClasses();
  registerProgressionClasses();
  registerControlsClasses();
  registerFrontendClasses();
  registerUianimClasses();
  registerLoadingClasses();
  registerWorldClasses();
  registerSoundClasses();
}

}  // namespace game
