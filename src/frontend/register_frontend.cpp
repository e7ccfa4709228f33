/*
 * Registers the front end's component classes with the engine, pairing each C++ type with the
 * string that stands for it in scene data.
 */
#include "frontend/locked_drive_notice.h"
#include "frontend/quality_in_force.h"
#include "frontend/resolution_choice.h"
#include "frontend/car_display.h"
#include "frontend/credits.h"
#include "frontend/main_menu.h"
#include "frontend/menu_camera.h"
#include "frontend/menu_handler.h"
#include "frontend/menubtns.h"
#include "frontend/pausemenu.h"
#include "frontend/recorded_vehicle_show.h"
#include "frontend/settings.h"
#include "frontend/settings_loader.h"
#include "frontend/show_car_intro.h"
#include "frontend/sound_control.h"
#include "frontend/sound_on_off_canvas.h"
#include "frontend/sound_texture_changer.h"
#include "frontend/register_frontend.h"
#include "platform/engine.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerFrontendClasses() {
  // The type and the string are independent: a class can be renamed in C++ without touching the
  // scenes as long as its string stays, while a changed string no longer matches the scenes that
  // use the old one.
  rl::registerClass<CarDisplay>("CarDisplay");
  rl::registerClass<Settings>("Settings");
  rl::registerClass<ResolutionChoice>("ResolutionChoice");
  rl::registerClass<QualityInForce>("QualityInForce");
  rl::registerClass<LockedDriveNotice>("LockedDriveNotice");
  rl::registerClass<SettingsLoader>("SettingsLoader");
  rl::registerClass<SoundControl>("SoundControl");
  rl::registerClass<SoundOnOffCanvas>("SoundOnOffCanvas");
  rl::registerClass<SoundTextureChanger>("SoundTextureChanger");
  rl::registerClass<Credits>("Credits");
  rl::registerClass<menubtns>("menubtns");
  rl::registerClass<MainMenu>("MainMenu");
  rl::registerClass<pausemenu>("pausemenu");
  rl::registerClass<MenuHandler>("MenuHandler");
  rl::registerClass<ShowCarIntro>("ShowCarIntro");
  rl::registerClass<MenuCamera>("MenuCamera");
  // A new front-end behaviour needs a line like these and its header above, or scene data has no
  // name to reach it by.
  rl::registerClass<RecordedVehicleShow>("RecordedVehicleShow");
}

}  // namespace game
