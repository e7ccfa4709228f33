/*
 * Finds the player's vehicle and its four wheels by tag at start, and halts them when a collider
 * tagged PlayerBody enters the trigger. CarDeavtivator does the halting and is also offered to
 * scene data by name, so it can run without the trigger. The menu is told last, when the vehicle
 * has already been stopped.
 */
#include "world/intro_car_stop.h"

#include "frontend/menu_handler.h"
#include "world/scene_lookup.h"

using namespace rl;

void IntroCarStop::start() {
  mg_playerCar = findTaggedFor(*this, "Player");
  // Sized before it is filled, so a wheel that is not found leaves an empty entry and the others
  // keep their places.
  mscript_wheel.assign(4, nullptr);
  const char* tags[] = {"BackLeft", "BackRight", "FrontLeft", "FrontRight"};
  for (size_t i = 0; i < mscript_wheel.size(); ++i)
    mscript_wheel[i] = taggedComponentFor<VehicleWheel>(*this, tags[i], "VehicleWheel");
}

void IntroCarStop::onTriggerEnter(Collider& other) {
  // This tag marks the collider, while start looks up the object holding the Rigidbody under
  // Player; the two tags are not interchangeable.
  if (other.compareTag("PlayerBody")) CarDeavtivator();
}

void IntroCarStop::CarDeavtivator() {
  // What scene data left out was reported on the first frame; the rest still stops.
  if (mg_playerCar) {
    if (auto* body = mg_playerCar->getComponent<Rigidbody>()) body->setKinematic(true);
    else rl::Debug::logError(*this, "the object tagged \"Player\" has no Rigidbody");
  }
  for (const Ref<VehicleWheel>& wheel : mscript_wheel)
    if (wheel) wheel->setEnabled(false);
  if (!MenuHandler::mscript_menu) return;
  MenuHandler::mscript_menu->IntroUI();
}

void IntroCarStop::reflect(ClassBuilder<IntroCarStop>& c) {
  c.field("mg_playerCar", &IntroCarStop::mg_playerCar)
      .field("mscript_wheel", &IntroCarStop::mscript_wheel)
      .op("CarDeavtivator", &IntroCarStop::CarDeavtivator);
}
