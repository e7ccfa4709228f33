#include "controls/gui_click_detector.h"

#include <algorithm>

#include "controls/click_event_manager.h"
#include "platform/engine/scene_objects.h"
#include "platform/input.h"
#include "state/static_variables.h"

namespace {

// Shown in its scene: its own and every parent's active switch is on. While
// a scene loads, objects further down the file are not live yet but count
// as active, so the detector's place in the scene does not matter.
bool shownInScene(const rl::GameObject& go) {
  for (const rl::GameObject* g = &go; g; g = g->parentObject())
    if (!g->activeSelf()) return false;
  return true;
}

bool isCandidate(const rl::ScreenTexture& t, rl::Vec2 point) {
  const rl::GameObject& go = t.gameObject();
  return t.hitTest(point) && t.enabled() && go.activeInHierarchy() && t.alpha() != 0 &&
         std::find(GUIClickDetector::kExcludedTags.begin(), GUIClickDetector::kExcludedTags.end(), go.tag()) ==
             GUIClickDetector::kExcludedTags.end();
}

}  // namespace

void GUIClickDetector::reflect(rl::ClassBuilder<GUIClickDetector>&) {}

void GUIClickDetector::onEnable() {
  StaticVariables::forMobile = true;
  m_textures.clear();
  for (rl::ScreenTexture* t : rl::SceneObjects::componentsOfType<rl::ScreenTexture>())
    if (shownInScene(t->gameObject())) m_textures.emplace_back(t);
}

std::optional<std::string> GUIClickDetector::ButtonAt(rl::Vec2 point) const {
  const rl::ScreenTexture* best = nullptr;
  for (const auto& ref : m_textures) {
    const rl::ScreenTexture* t = ref.get();
    // Strictly greater: at equal depth the texture collected first keeps the click.
    if (t && isCandidate(*t, point) && (!best || t->depth() > best->depth())) best = t;
  }
  if (!best) return std::nullopt;
  return best->gameObject().name();
}

void GUIClickDetector::update() {
  // A copy: a dispatch may load a scene or change what is shown.
  const std::vector<rl::Touch> touches = rl::Input::touches();
  for (const rl::Touch& touch : touches)
    if (touch.phase == rl::TouchPhase::Ended) ClickEventManager::CheckGUIClick(ButtonAt(touch.position));
}
