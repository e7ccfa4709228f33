// The platform facilities of this layer: input, virtual input, the picture
// catalogue, the screen GUI, rendering, audio and adverts. Installed by
// installDefaultServices, which also registers the component classes
// (screen textures and texts, button-based elements, renderers, lights,
// cameras, 3D texts, audio, the advert start-up) so scene data can name them.
#pragma once

namespace rl {

class World;

void registerPlatformClasses();
// Registers the classes, then adds the services in frame order (input first).
void installPlatformServices(World& world);

}  // namespace rl
