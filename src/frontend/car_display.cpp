/*
 * Switches vehicle models by number and turns the chosen one together with its platform. CarShow
 * stores the number that update later reads through shownCar, while ShowCars and HideCars wrap it
 * with the platform's visibility and the delayed start of the turning.
 */
#include "frontend/car_display.h"

#include <algorithm>
#include <string>


void CarDisplay::reflect(rl::ClassBuilder<CarDisplay>& c) {
  c.field("mg_carArray", &CarDisplay::mg_carArray)
      .field("mi_carNumber", &CarDisplay::mi_carNumber)
      .field("mb_carRotate", &CarDisplay::mb_carRotate)
      .field("mt_platform", &CarDisplay::mt_platform)
      .op("CarShow", &CarDisplay::CarShow)
      .op("ShowCars", &CarDisplay::ShowCars)
      .op("HideCars", &CarDisplay::HideCars)
      .op("RotateNow", &CarDisplay::RotateNow);
}

void CarDisplay::onEnable() {
  registerInstance(mscript_carShow, this);
}

void CarDisplay::onDisable() {
  unregisterInstance(mscript_carShow);
}

// Car numbers count from 1, so ShowCars with no later choice shows the first entry.
void CarDisplay::start() { mi_carNumber = 1; }

void CarDisplay::CarShow(int carNumber) {
  mi_carNumber = carNumber;
  // Number 3 gives index 2; 0 or 11 gives -1, which matches no entry, so the loop below hides them
  // all.
  const int wanted = carNumber >= 1 && carNumber <= kCarCount ? carNumber - 1 : -1;
  // A shorter list than ten is bad scene data: show what there is, never
  // read past its end.
  const int count = std::min(kCarCount, static_cast<int>(mg_carArray.size()));
  // With eight entries, number 9 gives index 8 and is logged; -1 never gets here.
  if (wanted >= count) rl::Debug::logError(*this, "mg_carArray has no vehicle for car number " + std::to_string(carNumber));
  if (wanted >= 0 && wanted < count && mg_carArray[static_cast<size_t>(wanted)])
    mg_carArray[static_cast<size_t>(wanted)]->setActive(true);
  for (int i = 0; i < count; ++i)
    if (i != wanted && mg_carArray[static_cast<size_t>(i)]) mg_carArray[static_cast<size_t>(i)]->setActive(false);
}

void CarDisplay::ShowCars() {
  CarShow(mi_carNumber);
  invoke("RotateNow", kTurnStartDelay);
  if (mt_platform) mt_platform->gameObject().setActive(true);
  else rl::Debug::logError(*this, "mt_platform is not set");
}

void CarDisplay::HideCars() {
  // This also stores 0, so a later ShowCars shows no vehicle until CarShow picks one.
  CarShow(0);
  mb_carRotate = false;
  // A turn still pending from ShowCars would start the turntable again with
  // nothing shown.
  cancelInvoke("RotateNow");
  if (mt_platform) mt_platform->gameObject().setActive(false);
}

void CarDisplay::RotateNow() { mb_carRotate = true; }

rl::GameObject* CarDisplay::shownCar() const {
  // CarShow stores the number unchecked, so the range is tested again here.
  if (mi_carNumber < 1 || mi_carNumber > kCarCount || mi_carNumber > static_cast<int>(mg_carArray.size())) return nullptr;
  return mg_carArray[static_cast<size_t>(mi_carNumber - 1)].get();
}

void CarDisplay::update() {
  if (!mb_carRotate) return;
  // A frame of 0.02 seconds turns 0.2 degrees.
  const float degrees = kTurnDegreesPerSecond * rl::Time::deltaTime();
  // With no vehicle asked for, only the platform turns.
  if (rl::GameObject* car = shownCar()) car->transform().rotate(rl::math::up(), degrees, rl::Space::World);
  if (mt_platform) mt_platform->rotate(rl::math::up(), degrees, rl::Space::World);
}
