// The actions of the button-based screens, bound one to one to buttons in
// scene data: start screen, mode selection, vehicle selection, and the
// result and pause pages of the levels. Keeps no state.
#pragma once

#include "platform/engine.h"

class menubtns : public rl::Component {
 public:
  void Play();
  void More();
  void Traffic();
  void Freemode();
  void Checkmode();
  void Car1();
  void Car2();
  void Car3();
  void Car4();
  void Car5();
  void Car6();
  void Car7();
  void Car8();
  void Car9();
  void Car10();
  void Drive();
  void Home();
  void Btn_RetryStunt();
  void Btn_BackToGameStunt();
  void Btn_RetryStuntStart();
  void Btn_BackToGame();
  void Btn_RetryTimer();

  static void reflect(rl::ClassBuilder<menubtns>& c);

 private:
  static void chooseMode(const char* mode);
};
