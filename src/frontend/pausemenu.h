// The pause page of the button-based driving screens: its buttons pause,
// resume, restart or leave the drive, and the back key toggles the pause
// (not while a result page holds the screen).
#pragma once

#include <string>

#include "platform/engine.h"

class pausemenu : public rl::Component {
 public:
  rl::Ref<rl::GameObject> ResumeMenuParent;  // the pause page, shown while paused
  rl::Ref<rl::GameObject> Pausemenu;         // the pause button, shown while playing

  // "Pause", "Resume", "Retry" or "Home"; any other name does nothing.
  void OnButtonClick(std::string ButtonName);

  void start() override;
  void update() override;

  static void reflect(rl::ClassBuilder<pausemenu>& c);

 private:
  void pause();
  void resume();
  void showPage(bool paused);
  bool resultPageHolds() const;
};
