// The engine facility as the game code sees it: objects, components,
// transforms, scenes, time, routines, templates, layers, log, screen and quality.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/format.h"
#include "platform/engine/gameobject.h"
#include "platform/engine/layers.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/reflect.h"
#include "platform/engine/resources.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/value.h"
