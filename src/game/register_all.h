// Registers every behaviour class of the game with the class registry, one
// function per game folder. Called once at start-up by the executable and by
// tests that load scenes.
#pragma once

namespace game {
void registerAll();
}  // namespace game
