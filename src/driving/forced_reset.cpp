/*
 * Looks the player up once in start and moves that stored transform on each reset.
 */
#include "driving/forced_reset.h"

void ForcedReset::reflect(rl::ClassBuilder<ForcedReset>& c) {
  c.field("mt_playerCar", &ForcedReset::mt_playerCar)
      .field("mq_rotCar", &ForcedReset::mq_rotCar)
      .op("ResetVehicle", &ForcedReset::ResetVehicle);
}

void ForcedReset::onEnable() {
  registerInstance(mscript_reset, this);
}

void ForcedReset::onDisable() {
  unregisterInstance(mscript_reset);
}

void ForcedReset::start() {
  rl::GameObject* player = rl::GameObject::findWithTag("Player");
  if (!player) {
    rl::Debug::logError(*this, "no object tagged \"Player\"");
    return;
  }
  mt_playerCar = &player->transform();
  mq_rotCar = mt_playerCar->rotation();
}

void ForcedReset::ResetVehicle() {
  // Null before the first frame or when no player was found; a reset then does nothing.
  if (!mt_playerCar) return;
  mt_playerCar->setPosition(mt_playerCar->position() + rl::Vec3(0, 1, 0));
}
