/*
 * Ties each component class to the name scene data uses for it, then has the physics and vehicle
 * classes do the same. The strings are the contract with scene files, so changing one leaves
 * existing scenes naming a class that is no longer registered.
 */
#include "engine/platform_classes.h"

#include "engine/physics/physics_backend.h"

#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/render.h"

namespace rl {

void registerPlatformClasses() {
  registerClass<ScreenTexture>("ScreenTexture");
  registerClass<ScreenText>("ScreenText");
  registerClass<ScreenAnchor>("ScreenAnchor");
  registerClass<Label>("Label");
  // The scene name differs from the C++ class name here.
  registerClass<UIImage>("Image");
  registerClass<Button>("Button");
  registerClass<Toggle>("Toggle");
  registerClass<Dropdown>("Dropdown");

  registerClass<Renderer>("Renderer");
  registerClass<MeshRenderer>("MeshRenderer");
  registerClass<MeshFilter>("MeshFilter");
  registerClass<DrawnSpin>("DrawnSpin");
  registerClass<Light>("Light");
  registerClass<Camera>("Camera");
  registerClass<ImageEffect>("ImageEffect");
  registerClass<TextMesh>("TextMesh");

  registerClass<AudioListener>("AudioListener");
  registerClass<AudioSource>("AudioSource");

  registerClass<AdvertStartup>("AdvertStartup");
  registerClass<KeyboardControl>("KeyboardControl");

  registerPhysicsClasses();
}

}  // namespace rl
