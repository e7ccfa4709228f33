#include "app/ui_record.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "controls/axis_touch_button.h"
#include "controls/click_event_manager.h"
#include "controls/gui_click_detector.h"
#include "controls/steering_gui.h"
#include "driving/game_manager.h"
#include "driving/level_detector.h"
#include "frontend/sound_control.h"
#include "engine/gui/gui_service.h"
#include "platform/gui.h"
#include "uianim/held_look.h"

namespace app {

namespace {

using rl::GuiDraw;

// Below this the picture is a clear click area or faded out: nothing a player sees.
constexpr float kSeenAlpha = 0.02f;

// Screen textures that components test touches against themselves: the
// tutorial overlay, a board's play button, the sound switch.
std::vector<const rl::GameObject*> touchTested(const rl::World& world) {
  std::vector<const rl::GameObject*> out;
  auto add = [&](const rl::Ref<rl::ScreenTexture>& t) {
    if (t) out.push_back(&t->gameObject());
  };
  world.forEachObject([&](const rl::GameObject& g) {
    if (auto* m = g.getComponent<GameManager>()) add(m->mgui_tuts);
    if (auto* l = g.getComponent<LevelDetector>()) add(l->mgui_playGame);
    if (auto* s = g.getComponent<SoundControl>()) add(s->Btn_Sound);
  });
  return out;
}

// Whether a finger pressing the drawn object does something: a button of the
// button-based screens, a touch pedal or button, the steering wheel, a screen
// texture the click dispatcher has a name for, or one a component tests
// touches against.
bool pressable(const GuiDraw& d, const rl::GameObject& g, const std::vector<const rl::GameObject*>& tested) {
  switch (d.kind) {
    case GuiDraw::Kind::Element:
      for (auto* e : g.getComponents<rl::UIElement>())
        if (e->clickable() && e->interactable() && e->isActiveAndEnabled()) return true;
      return false;
    case GuiDraw::Kind::ScreenTexture: {
      if (g.getComponent<AxisTouchButton>()) return true;
      if (std::find(tested.begin(), tested.end(), &g) != tested.end()) return true;
      const auto& excluded = GUIClickDetector::kExcludedTags;
      if (std::find(excluded.begin(), excluded.end(), g.tag()) != excluded.end()) return false;
      return ClickEventManager::HandlesClick(g.name());
    }
    case GuiDraw::Kind::Immediate: return g.getComponent<SteeringGUI>() != nullptr;
    default: return false;
  }
}

// A texture drawn clear beside a held look of it is pressed where the look
// is seen: each look, with the object it stands for.
std::unordered_map<const rl::GameObject*, const rl::GameObject*> heldLooks(const rl::World& world) {
  std::unordered_map<const rl::GameObject*, const rl::GameObject*> out;
  world.forEachObject([&](const rl::GameObject& o) {
    if (const auto* look = o.getComponent<HeldLook>(); look && look->mgui_look)
      out.emplace(&look->mgui_look->gameObject(), &o);
  });
  return out;
}

bool seen(const GuiDraw& d) {
  // A screen texture's colour of 0.5 is its picture as drawn.
  const float alpha = d.kind == GuiDraw::Kind::ScreenTexture ? d.color.a * 2 : d.color.a;
  if (alpha < kSeenAlpha) return false;
  if (d.kind == GuiDraw::Kind::ScreenText || d.kind == GuiDraw::Kind::ElementText)
    return d.text.find_first_not_of(" \t\n") != std::string::npos;
  return d.kind == GuiDraw::Kind::Element || static_cast<bool>(d.texture);
}

// The drawn rectangle, y up from the bottom left.
rl::Rect drawnRect(const GuiDraw& d, float screenHeight) {
  switch (d.kind) {
    case GuiDraw::Kind::ScreenText:
      return rl::TextMetrics::placed(rl::Vec2(d.rect.x, d.rect.y), d.anchor,
                                     rl::TextMetrics::measure(d.text, static_cast<float>(d.fontSize)));
    case GuiDraw::Kind::ElementText:
      return rl::TextMetrics::placed(rl::TextMetrics::anchorIn(d.rect, d.anchor), d.anchor,
                                     rl::TextMetrics::measure(d.text, static_cast<float>(d.fontSize)));
    case GuiDraw::Kind::Immediate: {
      // GUI coordinates under the draw's matrix: the rectangle as turned about its own centre.
      const rl::Vec4 c = d.matrix * rl::Vec4(d.rect.x + d.rect.width / 2, d.rect.y + d.rect.height / 2, 0, 1);
      return rl::Rect{c.x - d.rect.width / 2, screenHeight - c.y - d.rect.height / 2, d.rect.width, d.rect.height};
    }
    default: return d.rect;
  }
}

}  // namespace

nlohmann::ordered_json uiRecord(const rl::World& world) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  const auto* gui = world.service<rl::GuiService>();
  if (!gui) return out;
  const float W = static_cast<float>(world.screenWidth()), H = static_cast<float>(world.screenHeight());
  const rl::GuiDrawList& draws = gui->drawList();
  const std::vector<const rl::GameObject*> tested = touchTested(world);
  const auto looks = heldLooks(world);
  for (size_t i = 0; i < draws.size(); ++i) {
    const GuiDraw& d = draws[i];
    const rl::GameObject* g = d.object.get();
    if (!g || !seen(d)) continue;
    if (auto it = looks.find(g); it != looks.end()) g = it->second;
    const bool text = d.kind == GuiDraw::Kind::ScreenText || d.kind == GuiDraw::Kind::ElementText;
    const rl::Rect r = drawnRect(d, H);
    // Parked wholly off the screen (a panel waiting to slide in) is not shown.
    if (r.x >= W || r.y >= H || r.x + r.width <= 0 || r.y + r.height <= 0) continue;
    // A list's box and its chosen entry are one element, and so are a picture and a button drawn
    // over each other by one object.
    const GuiDraw* before = i > 0 ? &draws[i - 1] : nullptr;
    if (before && before->object == d.object && before->kind == GuiDraw::Kind::Element && !out.empty() &&
        out.back()["name"] == g->name()) {
      if (text && g->getComponent<rl::Dropdown>()) {
        out.back()["text"] = d.text;
        continue;
      }
      if (!text && before->rect == d.rect) {
        out.back()["interactive"] = out.back()["interactive"].get<bool>() || pressable(d, *g, tested);
        continue;
      }
    }
    nlohmann::ordered_json e;
    e["name"] = g->name();
    e["rect"] = {r.x, H - r.y - r.height, r.width, r.height};
    e["interactive"] = !text && pressable(d, *g, tested);
    e["text"] = text ? nlohmann::ordered_json(d.text) : nlohmann::ordered_json(nullptr);
    if (!text && d.texture && d.texture.width() > 0 && d.texture.height() > 0)
      e["picture"] = {d.texture.width(), d.texture.height()};
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace app
