/*
 * Turns the object about (0, 1, 0), scaled by frame time so that the speed of 80 degrees a second
 * holds at any frame rate.
 */
#include "world/rotate_obj.h"

void RotateObj::update() { transform().rotate(rl::Vec3(0, 1, 0), kDegreesPerSecond * rl::Time::deltaTime()); }
