/*
 * Registers the world's component classes with the engine, each under the string that scene data
 * refers to it by. It holds no state; a new component needs an include and a line here.
 */
#include "world/register_world.h"
#include "world/airport_gate.h"
#include "world/brake_lights.h"
#include "world/car_ai_movement_controller.h"
#include "world/face_camera.h"
#include "world/intro_car_stop.h"
#include "world/obstacles_main_cs.h"
#include "world/rain_in_scene.h"
#include "world/rotate_obj.h"
#include "world/wheel_rotation.h"

namespace game {

// Every behaviour class of this subsystem, by the name scene data uses.
void registerWorldClasses() {
  // The type and the string are not checked against each other, so a typo in the string still
  // compiles.
  rl::registerClass<BrakeLights>("BrakeLights");
  rl::registerClass<CarAIMovementController>("CarAIMovementController");
  rl::registerClass<RainInScene>("RainInScene");
  rl::registerClass<RotateObj>("RotateObj");
  rl::registerClass<WheelRotation>("WheelRotation");
  rl::registerClass<AirportGate>("AirportGate");
  rl::registerClass<IntroCarStop>("IntroCarStop");
  rl::registerClass<ObstaclesMainCs>("ObstaclesMainCs");
  rl::registerClass<FaceCamera>("FaceCamera");
}

}  // namespace game
