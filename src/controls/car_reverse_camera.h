// Marks the vehicle's reverse camera; it has no behaviour of its own.
#pragma once

#include "platform/engine.h"

class CarReverseCamera : public rl::Component {};
