/*
 * Fills a World with its services in a fixed order, then runs the installers collected by
 * addBackendService. That list is shared by the whole process, so an installer reaches the worlds
 * set up after it was added, not those set up before.
 */
#include "engine/adverts/advert_service.h"
#include "engine/audio/audio_service.h"
#include "engine/gui/gui_service.h"
#include "engine/haptics/haptics_service.h"
#include "engine/gui/picture_catalogue.h"
#include "engine/input/input_service.h"
#include "engine/platform_classes.h"
#include "engine/prefs/save_notice.h"
#include "engine/render/render_service.h"
#include "engine/virtual_input/virtual_input_service.h"
#include "engine/world.h"

#include <algorithm>
#include <vector>

#include "engine/path/path_mover_service.h"
#include "engine/tween/tween_service.h"

namespace rl {

namespace {
// The list is built on first use, so it is ready even when an installer is added during static
// initialisation.
std::vector<ServiceInstaller>& backendServices() {
  static std::vector<ServiceInstaller> installers;
  return installers;
}
}  // namespace

void addBackendService(ServiceInstaller install) {
  auto& all = backendServices();
  // A null installer is ignored and a repeated one kept once, so its service is not installed
  // twice in a world.
  if (install && std::find(all.begin(), all.end(), install) == all.end()) all.push_back(install);
}

// Each facility adds its service here as it is built.
void installDefaultServices(World& world) {
  registerPlatformClasses();
  // Input first: its beginFrame sets the frame's touches before any hook.
  world.addService(std::make_unique<InputService>(world));
  world.addService(std::make_unique<VirtualInputService>(world));
  world.addService(std::make_unique<PictureCatalogue>(world));
  world.addService(std::make_unique<GuiService>(world));
  world.addService(std::make_unique<SaveNoticeService>(world));
  world.addService(std::make_unique<RenderService>());
  world.addService(std::make_unique<AudioService>(world));
  world.addService(std::make_unique<HapticsService>(world));
  world.addService(std::make_unique<AdvertService>(world));
  installTweenService(world);
  installPathMoverService(world);
  // Runs last, in order of registration, after the services above have been added. An installer
  // must not add another from here: growing the vector would invalidate this loop.
  for (ServiceInstaller install : backendServices()) install(world);
}

}  // namespace rl
