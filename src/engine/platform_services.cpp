/*
 * Equips a world with its platform facilities: the component classes are registered first, then
 * the services are added one by one. Each service is built with a reference to the world and
 * handed over in a unique_ptr, so this code keeps no hold on it. The order of the addService calls
 * is the frame order, so moving a line changes which service runs first.
 */
#include "engine/platform_services.h"

#include "engine/adverts/advert_service.h"
#include "engine/audio/audio_service.h"
#include "engine/gui/gui_service.h"
#include "engine/gui/picture_catalogue.h"
#include "engine/input/input_service.h"
#include "engine/render/render_service.h"
#include "engine/virtual_input/virtual_input_service.h"

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "platform/render.h"

namespace rl {

void registerPlatformClasses() {
  registerClass<ScreenTexture>("ScreenTexture");
  registerClass<ScreenText>("ScreenText");
  registerClass<Label>("Label");
  // Scene data knows this class as "Image", not by its C++ name.
  registerClass<UIImage>("Image");
  registerClass<Button>("Button");
  registerClass<Toggle>("Toggle");
  registerClass<Dropdown>("Dropdown");

  registerClass<Renderer>("Renderer");
  registerClass<MeshRenderer>("MeshRenderer");
  registerClass<MeshFilter>("MeshFilter");
  registerClass<Light>("Light");
  registerClass<Camera>("Camera");
  registerClass<TextMesh>("TextMesh");

  registerClass<AudioListener>("AudioListener");
  registerClass<AudioSource>("AudioSource");

  registerClass<AdvertStartup>("AdvertStartup");
}

void installPlatformServices(World& world) {
  registerPlatformClasses();
  // Input first: its beginFrame sets the frame's touches before any hook.
  world.addService(std::make_unique<InputService>(world));
  // Second in the order, so the frame's touches are already set when its turn comes.
  world.addService(std::make_unique<VirtualInputService>(world));
  world.addService(std::make_unique<PictureCatalogue>(world));
  world.addService(std::make_unique<GuiService>(world));
  world.addService(std::make_unique<RenderService>(world));
  world.addService(std::make_unique<AudioService>(world));
  world.addService(std::make_unique<AdvertService>(world));
}

}  // namespace rl
