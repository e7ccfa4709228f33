// The vehicle controller kit as the game code sees it: the controller with
// move / current speed / wheel contact, and its wheel components.
#pragma once

#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_wheel.h"
