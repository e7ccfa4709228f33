#include "progression/display_driven_distance.h"

#include "platform/prefs.h"
#include "state/game_save_data.h"
#include "state/missing_reference.h"

void DisplayDrivenDistance::reflect(rl::ClassBuilder<DisplayDrivenDistance>& c) {
  c.field("mtext_dist", &DisplayDrivenDistance::mtext_dist);
}

void DisplayDrivenDistance::awake() { mtext_dist = getComponent<rl::ScreenText>(); }

// The first showing waits for the first frame; every later one (a page
// opened again) reads the store afresh, so the total is never a stale one.
void DisplayDrivenDistance::onEnable() {
  if (m_shownOnce) show();
}

void DisplayDrivenDistance::start() {
  show();
  m_shownOnce = true;
}

void DisplayDrivenDistance::show() {
  const float km = rl::Prefs::getFloat(GameSaveData::prefs_driven);
  if (requireReference(*this, mtext_dist, "mtext_dist")) mtext_dist->setText(rl::fmt::number(km, "0.00") + " Km");
  rl::Debug::log("Distance Travelled: " + rl::fmt::text(km));
}
