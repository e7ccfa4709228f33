/*
 * Runs the registration of one folder after another, so their classes can be found by name once it
 * returns; a new folder needs its own call here, or its classes stay unknown to scene loading.
 */
#include "game/register_all.h"

#include "controls/register_controls.h"
#include "driving/register_driving.h"
#include "frontend/register_frontend.h"
#include "ghost/register_ghost.h"
#include "loading/register_loading.h"
#include "progression/register_progression.h"
#include "sound/register_sound.h"
#include "state/register_state.h"
#include "uianim/register_uianim.h"
#include "world/register_world.h"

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
  registerGhostClasses();
}

}  // namespace game
