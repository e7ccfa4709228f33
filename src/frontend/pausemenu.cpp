/*
 * Pauses and resumes the drive by setting the time scale and swapping the pause page with the
 * pause button. No separate flag is kept: the back key reads the time scale to decide which way to
 * go. Buttons arrive by name in OnButtonClick and share pause and resume with the key.
 */
#include "frontend/pausemenu.h"

#include "driving/scene_ops.h"
#include "platform/adverts.h"
#include "platform/input.h"

using game::setShown;

void pausemenu::reflect(rl::ClassBuilder<pausemenu>& c) {
  c.field("ResumeMenuParent", &pausemenu::ResumeMenuParent)
      .field("Pausemenu", &pausemenu::Pausemenu)
      .op("OnButtonClick", &pausemenu::OnButtonClick);
}

void pausemenu::start() { setShown(ResumeMenuParent, false); }

void pausemenu::showPage(bool paused) {
  // The outgoing object is hidden before the other is shown, so the two are not up together.
  setShown(paused ? Pausemenu : ResumeMenuParent, false);
  setShown(paused ? ResumeMenuParent : Pausemenu, true);
}

void pausemenu::pause() {
  rl::Time::setTimeScale(0);
  showPage(true);
}

void pausemenu::resume() {
  rl::Time::setTimeScale(1);
  showPage(false);
}

void pausemenu::OnButtonClick(std::string ButtonName) {
  if (ButtonName == "Pause") {
    rl::Adverts::requestInterstitial("pause");
    pause();
  } else if (ButtonName == "Resume") {
    resume();
  } else if (ButtonName == "Retry") {
    rl::Adverts::requestInterstitial("pause");
    rl::SceneManager::loadScene(rl::SceneManager::activeSceneName());
    // Pausing left the scale at 0; it must be 1 again for the restarted drive to run.
    rl::Time::setTimeScale(1);
    setShown(ResumeMenuParent, false);
    rl::Debug::log("play btn Clicked");
  } else if (ButtonName == "Home") {
    rl::Adverts::requestInterstitial("pause");
    rl::Time::setTimeScale(1);
    rl::SceneManager::loadScene("Menu");
    setShown(ResumeMenuParent, false);
  }
}

// If either reference is not set this gives false, so the back key keeps working.
bool pausemenu::resultPageHolds() const {
  // A win or fail page hides the in-play HUD and is no pause: with neither of
  // the two swapped objects up, the back key must not put play under it.
  return ResumeMenuParent && Pausemenu && !ResumeMenuParent->activeInHierarchy() && !Pausemenu->activeInHierarchy();
}

void pausemenu::update() {
  if (!rl::Input::getKeyDown(rl::KeyCode::Escape) || resultPageHolds()) return;
  // The exact comparison works because pause sets exactly 0. A scale of 0 set elsewhere also
  // counts as paused.
  if (rl::Time::timeScale() == 0) resume();
  else pause();
}
