// Registers the behaviour classes of this folder with the class registry;
// called once from game::registerAll().
#pragma once

namespace game {
void registerSoundClasses();
}  // namespace game
