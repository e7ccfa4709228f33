#include "controls/finger_posi.h"

#include "driving/game_manager.h"

using namespace rl;

namespace {

constexpr float kDepth = 20;
constexpr float kLeftDelay = 1.5f;

Vec3 placeOfStep(int step) {
  switch (step) {
    case 2: return {0.23f, -0.13f, kDepth};
    case 3: return {0.905f, 0.345f, kDepth};
    case 4: return {0.71f, -0.15f, kDepth};
    // Every other step, 0 included; step 1 never gets here.
    default: return {0.015f, 0.635f, kDepth};
  }
}

}  // namespace

void FingerPosi::start() {
  // Recorded only: the driving-scene manager puts the finger there.
  mv_posiFinger = Vec3(0.86f, 0, kDepth);
}

void FingerPosi::place(Vec3 p) {
  mv_posiFinger = p;
  transform().setPosition(p);
}

void FingerPosi::FingerPlacement() {
  if (!GameManager::mstatic_gameManager) return;
  const int step = GameManager::mstatic_gameManager->mi_tutsteps;
  if (step == 1) return;
  // A step-2 move still waiting is left to run: it lands over this place.
  place(placeOfStep(step));
  if (step == 2) startRoutine(ChangeToLeft(kLeftDelay), "ChangeToLeft");
}

Routine FingerPosi::ChangeToLeft(float _delay) {
  co_await WaitForSeconds(_delay);
  place(Vec3(0.06f, -0.13f, kDepth));
}

void FingerPosi::reflect(ClassBuilder<FingerPosi>& c) {
  c.field("mv_posiFinger", &FingerPosi::mv_posiFinger).op("FingerPlacement", &FingerPosi::FingerPlacement);
}
