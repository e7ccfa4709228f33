/*
 * Keeps the vehicle it found and turns its speed into a rounded figure each frame.
 */
#include "controls/speed_readout.h"

#include <cmath>
#include <string>

void SpeedReadout::update() {
  if (!m_car) {
    rl::GameObject* player = rl::GameObject::findWithTag("Player");
    m_car = player ? player->getComponent<rl::VehicleController>() : nullptr;
  }
  // The absolute value makes reversing read as positive: -10 m/s shows 36.
  const int kmh = m_car ? static_cast<int>(std::lround(std::fabs(m_car->currentSpeed()) * kKmhPerMps)) : 0;
  if (kmh == mi_shown || !mtext_speed) return;
  mi_shown = kmh;
  mtext_speed->setText(std::to_string(kmh) + ms_unit);
}

void SpeedReadout::reflect(rl::ClassBuilder<SpeedReadout>& c) {
  c.field("mtext_speed", &SpeedReadout::mtext_speed)
      .field("ms_unit", &SpeedReadout::ms_unit)
      .field("mi_shown", &SpeedReadout::mi_shown);
}
