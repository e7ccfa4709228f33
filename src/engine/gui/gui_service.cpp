#include "engine/gui/gui_service.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_service.h"

namespace rl {

void GuiService::drawTexture(Rect r, const Texture& t) {
  if (!m_inPass) {
    if (!m_reportedOutside)
      m_world.log().write("[error] GUI drawTexture called outside a GUI pass; nothing is drawn");
    m_reportedOutside = true;
    return;
  }
  if (!t) return;
  GuiDraw d;
  d.kind = GuiDraw::Kind::Immediate;
  if (const Component* caller = m_world.guiCaller()) {
    d.objectPath = caller->gameObject().path();
    d.object = &caller->gameObject();
  }
  d.texture = t;
  d.rect = r;
  d.color = m_color;
  d.matrix = m_matrix;
  m_immediate.push_back(std::move(d));
}

UIElement* GuiService::elementAt(Vec2 p) const {
  // The last enabled element lies on top.
  for (size_t i = m_elements.size(); i-- > 0;)
    if (UIElement* e = m_elements[i]; e && e->clickable() && e->seen() && e->screenRect().contains(p)) return e;
  return nullptr;
}

void GuiService::press(int source, Vec2 p) {
  release(source, p, false);
  m_pressed.emplace_back(source, elementAt(p));
}

void GuiService::release(int source, Vec2 p, bool click) {
  auto it = std::find_if(m_pressed.begin(), m_pressed.end(), [&](const auto& e) { return e.first == source; });
  UIElement* pressed = nullptr;
  if (it != m_pressed.end()) {
    pressed = it->second.get();
    m_pressed.erase(it);
  }
  if (!click) return;
  UIElement* under = elementAt(p);
  if (!under || !under->isActiveAndEnabled()) return;
  // A click needs the release on the element the press began on, unless the element takes any release.
  if (under == pressed || under->clicksOnAnyRelease()) under->onClick();
}

void GuiService::afterUpdate() {
  InputService* in = m_world.service<InputService>();
  if (!in) return;
  // Every finger clicks for itself, so a tap on pause works while another finger holds a pedal.
  // A copy: a click may switch multi-touch, which rewrites the single-touch list being read.
  const std::vector<Touch> touches = in->touches();
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) press(t.fingerId, t.position);
    else if (t.phase == TouchPhase::Ended) release(t.fingerId, t.position, true);
    else if (t.phase == TouchPhase::Canceled) release(t.fingerId, t.position, false);
  }
  if (in->mouseDown()) press(kMouse, in->pointerPosition());
  if (in->mouseUp()) release(kMouse, in->pointerPosition(), true);
}

void GuiService::beforeGUI() {
  m_inPass = true;
  m_matrix = Mat4(1.0f);
  m_color = Color{1, 1, 1, 1};
  m_immediate.clear();
}

void GuiService::afterGUI() {
  m_inPass = false;
  m_matrix = Mat4(1.0f);
  buildDrawList();
}

void GuiService::sceneUnloaded() {
  m_textures.clear();
  m_texts.clear();
  m_elements.clear();
  m_pressed.clear();
}

int GuiService::boxedTextPixels(const std::string& text, int designSize, Rect box) const {
  // Grows with the screen as the box does, and shrinks to stay inside it.
  const float design = static_cast<float>(designSize > 0 ? designSize : TextMetrics::kDefaultPixels);
  const float u = ScreenLayout::scale(m_world.screenWidth(), m_world.screenHeight());
  const int wanted = std::max(1, static_cast<int>(std::lround(design * u)));
  return TextMetrics::fitting(text, wanted, Vec2(box.width, box.height));
}

// The list is rewritten in place: each entry keeps its strings' storage from
// the frame before, so a steady screen allocates nothing.
GuiDraw& GuiService::nextDraw(size_t& n, GuiDraw::Kind kind, GameObject& object) {
  if (n == m_drawList.size()) m_drawList.emplace_back();
  GuiDraw& d = m_drawList[n++];
  const bool samePath = m_pathsKept && d.object == &object;
  std::string path = std::move(d.objectPath), text = std::move(d.text);
  d = GuiDraw{};
  if (!samePath) object.pathInto(path);
  text.clear();
  d.objectPath = std::move(path);
  d.text = std::move(text);
  d.kind = kind;
  d.object = &object;
  return d;
}

void GuiService::buildDrawList() {
  m_pathsKept = m_pathsWritten == GameObject::pathChanges();
  m_pathsWritten = GameObject::pathChanges();
  m_textures.compact();
  m_texts.compact();
  m_elements.compact();
  // Screen textures and texts share one order: by z, then by enable order.
  m_layered.clear();
  for (ScreenTexture* t : m_textures) m_layered.push_back({t->depth(), t, nullptr});
  for (ScreenText* t : m_texts) m_layered.push_back({t->depth(), nullptr, t});
  std::stable_sort(m_layered.begin(), m_layered.end(),
                   [](const Layered& a, const Layered& b) { return a.depth < b.depth; });
  size_t n = 0;
  for (const Layered& l : m_layered) {
    if (ScreenTexture* t = l.texture) {
      GuiDraw& d = nextDraw(n, GuiDraw::Kind::ScreenTexture, t->gameObject());
      d.texture = t->texture();
      d.rect = t->screenRect();
      d.color = t->color();
      d.depth = l.depth;
      continue;
    }
    ScreenText* t = l.text;
    GuiDraw& d = nextDraw(n, GuiDraw::Kind::ScreenText, t->gameObject());
    d.text = t->text();
    d.anchor = t->anchor();
    const Vec2 p = t->screenPosition();
    d.rect = Rect{p.x, p.y, 0, 0};
    d.color = t->color();
    d.depth = l.depth;
    d.fontSize = t->screenFontSize();
  }
  for (UIElement* e : m_elements) {
    auto* img = dynamic_cast<UIImage*>(e);
    auto* label = img ? nullptr : dynamic_cast<Label*>(e);
    auto* list = img || label ? nullptr : dynamic_cast<Dropdown*>(e);
    // A button or switch without a picture of its own is drawn as a panel, unless it
    // is a hit area drawn by what it lies over; other elements draw nothing.
    if (!img && !label && !list) {
      if (const auto* b = dynamic_cast<Button*>(e); b && b->hitArea()) continue;
      if (!e->clickable() || e->gameObject().getComponent<UIImage>()) continue;
    }
    const Rect rect = e->screenRect();
    GuiDraw& d = nextDraw(n, label ? GuiDraw::Kind::ElementText : GuiDraw::Kind::Element, e->gameObject());
    d.rect = rect;
    if (img) {
      d.texture = img->sprite();
      d.color = img->color();
      d.textureOffset = img->material().mainTextureOffset();
    } else if (label) {
      d.text = label->text();
      d.anchor = label->alignment();
      d.color = label->color();
      d.fontSize = boxedTextPixels(d.text, label->fontSize(), d.rect);
    } else if (list) {
      // The list's box, then its chosen option.
      d.color.a = list->alpha();
      if (list->options().empty()) continue;
      GuiDraw& option = nextDraw(n, GuiDraw::Kind::ElementText, e->gameObject());
      // A little in from the box's left edge, as a list's entry stands.
      const float inset = rect.height * 0.2f;
      option.rect = Rect{rect.x + inset, rect.y, std::max(0.0f, rect.width - 2 * inset), rect.height};
      option.text = list->options()[static_cast<size_t>(list->value())];
      option.anchor = TextAnchor::MiddleLeft;
      option.color = Color{0.1f, 0.1f, 0.1f, list->alpha()};
      option.fontSize = boxedTextPixels(option.text, list->fontSize(), option.rect);
    }
  }
  for (const GuiDraw& d : m_immediate) {
    if (n == m_drawList.size()) m_drawList.emplace_back();
    m_drawList[n++] = d;
  }
  m_notice.draw(m_drawList, n, m_world.time().unscaledTime, m_world.screenWidth(), m_world.screenHeight());
  m_drawList.resize(n);
}

void GuiService::showNotice(std::string text, float seconds) {
  m_notice.show(std::move(text), m_world.time().unscaledTime, seconds);
}

}  // namespace rl
