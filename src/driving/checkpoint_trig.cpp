/*
 * Keeps the free ring going: a passed gate hides and asks CheckPointManager for its successor.
 */
#include "driving/checkpoint_trig.h"

#include "driving/check_point_manager.h"
#include "driving/scene_ops.h"
#include "state/sounds_manager.h"

using namespace rl;

void CheckpointTrig::start() {
  if (!m_nameRead) ReadName();
}

void CheckpointTrig::ReadName() {
  game::readGateName(*this, chckpntName, chckpntNumber);
  m_nameRead = true;
}

void CheckpointTrig::onTriggerEnter(Collider& other) {
  if (!other.compareTag("Player")) return;
  // Needed when the contact comes before start; the number decides the successor.
  if (!m_nameRead) ReadName();
  if (!SoundsManager::PlayAtOrigin(&SoundsManager::_checkPoint)) return;
  gameObject().setActive(false);
  if (chckpntNumber <= 0) return;  // no number: no successor to show
  // Gate 7 gives 8 and gate 18 gives 1, for which the manager also hides the other gates.
  const int next = chckpntNumber == 18 ? 1 : chckpntNumber + 1;
  if (!CheckPointManager::mscript_chckpnt) return;
  CheckPointManager::mscript_chckpnt->CheckPointControl(next);
}

void CheckpointTrig::reflect(ClassBuilder<CheckpointTrig>& c) {
  c.field("chckpntName", &CheckpointTrig::chckpntName).field("chckpntNumber", &CheckpointTrig::chckpntNumber);
}
