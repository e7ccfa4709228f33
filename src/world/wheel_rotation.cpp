/*
 * Spins the object about (1, 0, 0) by frame time, so a frame of a tenth of a second turns it 20
 * degrees.
 */
#include "world/wheel_rotation.h"

void WheelRotation::update() { transform().rotate(rl::Vec3(1, 0, 0), kDegreesPerSecond * rl::Time::deltaTime()); }
