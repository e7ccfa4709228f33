// The physics facility as the game code sees it: rigid bodies, colliders and
// triggers, the character controller, collision data and ray casts. Contact
// hooks (Component::onTriggerEnter/Exit, onCollisionEnter) run after each
// fixed step, in a fixed order.
#pragma once

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/contact_message.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_query.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain_collider.h"
