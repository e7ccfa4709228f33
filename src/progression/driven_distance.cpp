#include "progression/driven_distance.h"

#include <cmath>

#include "progression/achievement_handler.h"

void DrivenDistance::reflect(rl::ClassBuilder<DrivenDistance>& c) {
  c.field("mscript_car", &DrivenDistance::mscript_car)
      .field("mtext_km", &DrivenDistance::mtext_km)
      .field("mf_distance", &DrivenDistance::mf_distance)
      .field("mf_achvDist", &DrivenDistance::mf_achvDist);
}

void DrivenDistance::start() {
  mf_distance = 0;
  if (mtext_km) mtext_km->setText(rl::fmt::text(0.0f));
  rl::GameObject* player = rl::GameObject::findWithTag("Player");
  mscript_car = player ? player->getComponent<rl::VehicleController>() : nullptr;
}

// The vehicle moves on the physics step, so its distance is taken there:
// speed (m/s, either direction) times the step.
void DrivenDistance::fixedUpdate() {
  if (!mscript_car) return;
  const float metres = std::fabs(mscript_car->currentSpeed()) * rl::Time::deltaTime();
  if (metres <= 0) return;
  mf_distance += metres;
  if (!AchievementHandler::mscript_achievements) return;
  AchievementHandler::mscript_achievements->DistanceDriven(metres);
}

// Kilometres of this drive, once the vehicle has moved.
void DrivenDistance::update() {
  if (mtext_km && mf_distance > 0) mtext_km->setText(rl::fmt::number(mf_distance / 1000.0f, "0.00"));
}
