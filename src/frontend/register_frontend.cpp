#include "frontend/car_display.h"
#include "frontend/credits.h"
#include "frontend/settings.h"
#include "frontend/settings_loader.h"
#include "frontend/sound_control.h"
#include "frontend/sound_on_off_canvas.h"
#include "frontend/sound_texture_changer.h"
#include "game/register_all.h"
#include "platform/engine.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerFrontendClasses() {
  rl::registerClass<CarDisplay>("CarDisplay");
  rl::registerClass<Settings>("Settings");
  rl::registerClass<SettingsLoader>("SettingsLoader");
  rl::registerClass<SoundControl>("SoundControl");
  rl::registerClass<SoundOnOffCanvas>("SoundOnOffCanvas");
  rl::registerClass<SoundTextureChanger>("SoundTextureChanger");
  rl::registerClass<Credits>("Credits");
}

}  // namespace game
