// Marks the object that holds the on-screen driving controls; the scene
// managers show and hide that object.
#pragma once

#include "platform/engine.h"

class NewControls : public rl::Component {};
