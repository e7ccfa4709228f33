// Registers every behaviour class of the game with the class registry, one
// function per subsystem. Called once at start-up by the executable and by
// tests that load scenes.
#pragma once

namespace game {
void registerAll();

void registerStateClasses();
void registerDrivingClasses();
void registerProgressionClasses();
void registerControlsClasses();
void registerFrontendClasses();
void registerUianimClasses();
void registerLoadingClasses();
void registerWorldClasses();
void registerSoundClasses();
}  // namespace game
