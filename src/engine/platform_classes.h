// Registers the platform's component classes (screen textures and texts,
// button-based elements, renderers, lights, cameras, 3D texts, audio, the
// advert start-up, the physics and vehicle kit components) with the class
// registry, so scene data can name them.
// Called from installDefaultServices.
#pragma once

namespace rl {

void registerPlatformClasses();

}  // namespace rl
