#include "world/airport_gate.h"

#include "state/sounds_manager.h"

using namespace rl;

void AirportGate::onCollisionEnter(Collision& collision) {
  if (collision.tag() != "PlayerBody" && collision.tag() != "Player") return;
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_hitSound)) return;
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) body = gameObject().addComponent<Rigidbody>();
  // Mass 0 reads as the lightest body: the vehicle sweeps the gate aside.
  body->setMass(0);
}
