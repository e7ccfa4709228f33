/*
 * Picks the countdown's colour each frame from GameManager's timer flag and seconds left.
 */
#include "driving/countdown_alarm.h"

#include "driving/game_manager.h"

void CountdownAlarm::reflect(rl::ClassBuilder<CountdownAlarm>& c) {
  c.field("mtext_countdown", &CountdownAlarm::mtext_countdown)
      .field("mf_alarmBelow", &CountdownAlarm::mf_alarmBelow)
      .field("alarmColor", &CountdownAlarm::alarmColor);
}

void CountdownAlarm::awake() {
  if (!mtext_countdown) mtext_countdown = getComponent<rl::ScreenText>();
  if (mtext_countdown) m_calm = mtext_countdown->color();
}

void CountdownAlarm::lateUpdate() {
  const GameManager* m = GameManager::mstatic_gameManager.get();
  if (!mtext_countdown || !m) return;
  // The flag is checked too, so a level that has ended returns to the calm colour even with few
  // seconds left.
  const bool alarm = m->mb_timerSet && m->mf_timerLevel <= mf_alarmBelow;
  mtext_countdown->setColor(alarm ? alarmColor : m_calm);
}
