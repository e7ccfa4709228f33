#include "frontend/credits.h"

#include <algorithm>

#include "platform/fadable.h"
#include "platform/tween.h"
#include "state/static_variables.h"

namespace {
// Every fade of the credits carries this name, so a new step can drop the
// steps still waiting in their delay.
constexpr const char* kFadeName = "Credits";
}  // namespace

void Credits::reflect(rl::ClassBuilder<Credits>& c) {
  c.field("mg_settings", &Credits::mg_settings)
      .field("mg_about", &Credits::mg_about)
      .op("ShowCredits", &Credits::ShowCredits)
      .op("Delay", &Credits::Delay)
      .op("RemoveCredits", &Credits::RemoveCredits);
}

void Credits::onEnable() {
  registerInstance(mscript_abt, this);
}

void Credits::onDisable() {
  unregisterInstance(mscript_abt);
  // Leaving the menu mid-show stops the automatic hide; the flag outlives
  // the scene and would keep "Btn_About" dead for the rest of the run.
  if (m_showing) {
    stopRoutine("HideCredits");
    endShow();
  }
}

void Credits::start() {
  // The settings panel's own look, taken before any show fades it: the
  // panel's screen textures at their shown level, its labels, switches and
  // lists at theirs.
  m_settingsLook.clear();
  if (!mg_settings) return;
  for (rl::Fadable* f : mg_settings->getComponentsInChildren<rl::Fadable>(true)) {
    auto* c = dynamic_cast<rl::Component*>(f);
    if (!c) continue;
    rl::GameObject& owner = c->gameObject();
    const bool known = std::any_of(m_settingsLook.begin(), m_settingsLook.end(),
                                   [&](const auto& look) { return look.first.get() == &owner; });
    if (!known) m_settingsLook.emplace_back(&owner, f->alpha());
  }
}

void Credits::fadeSettingsBack() {
  // A panel with nothing that fades takes the shown level as a whole; with
  // no panel there is nothing to bring back.
  if (m_settingsLook.empty()) {
    if (mg_settings) rl::Tween::fadeTo(*mg_settings, kShownAlpha, fadeArgs(kSettingsBackTime, kSettingsBackDelay, ""));
    return;
  }
  for (const auto& [owner, alpha] : m_settingsLook) {
    if (!owner) continue;
    rl::TweenArgs a = fadeArgs(kSettingsBackTime, kSettingsBackDelay, "");
    a.includeChildren = false;
    rl::Tween::fadeTo(*owner, alpha, a);
  }
}

rl::TweenArgs Credits::fadeArgs(float time, float delay, const char* onComplete) {
  rl::TweenArgs a;
  a.time = time;
  a.delay = delay;
  a.name = kFadeName;
  a.onComplete = onComplete;
  a.onCompleteTarget = &gameObject();
  return a;
}

void Credits::fade(const rl::Ref<rl::GameObject>& panel, float alpha, float time, float delay, const char* onComplete) {
  if (!panel) {
    rl::Debug::logError(*this, "a panel to fade is not set");
    return;
  }
  rl::Tween::fadeTo(*panel, alpha, fadeArgs(time, delay, onComplete));
}

void Credits::stopFades(const rl::Ref<rl::GameObject>& panel) {
  if (panel) rl::Tween::stopByName(*panel, kFadeName);
}

void Credits::endShow() {
  m_showing = false;
  StaticVariables::sv_aboutPressed = false;
}

void Credits::ShowCredits() {
  StaticVariables::sv_aboutPressed = true;
  m_showing = true;
  // A fade of the last hide still in its delay would begin later and undo
  // this show.
  stopRoutine("HideCredits");
  stopFades(mg_settings);
  stopFades(mg_about);
  fade(mg_settings, 0, kSettingsOutTime, 0);
  fade(mg_about, kShownAlpha, kAboutInTime, kAboutInDelay, "Delay");
}

void Credits::Delay() { startRoutine(HideCredits(kShowSeconds), "HideCredits"); }

rl::Routine Credits::HideCredits(float delay) {
  co_await rl::WaitForSeconds(delay);
  if (StaticVariables::sv_aboutPressed) {
    fadeSettingsBack();
    fade(mg_about, 0, kAboutOutTime, 0);
  }
  endShow();
}

void Credits::RemoveCredits() {
  stopRoutine("HideCredits");
  // The fade-in may still be in its delay; it would bring the panel back.
  stopFades(mg_about);
  fade(mg_about, 0, kAboutOutTime, 0);
  endShow();
}
