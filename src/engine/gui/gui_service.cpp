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

void GuiService::buildDrawList() {
  m_textures.compact();
  m_texts.compact();
  m_elements.compact();
  m_drawList.clear();
  // Screen textures and texts share one order: by z, then by enable order.
  for (ScreenTexture* t : m_textures) {
    GuiDraw d;
    d.kind = GuiDraw::Kind::ScreenTexture;
    d.objectPath = t->gameObject().path();
    d.object = &t->gameObject();
    d.texture = t->texture();
    d.rect = t->screenRect();
    d.color = t->color();
    d.depth = t->depth();
    m_drawList.push_back(std::move(d));
  }
  for (ScreenText* t : m_texts) {
    GuiDraw d;
    d.kind = GuiDraw::Kind::ScreenText;
    d.objectPath = t->gameObject().path();
    d.object = &t->gameObject();
    d.text = t->text();
    d.anchor = t->anchor();
    const Vec2 p = t->screenPosition();
    d.rect = Rect{p.x, p.y, 0, 0};
    d.color = t->color();
    d.depth = t->depth();
    d.fontSize = t->screenFontSize();
    m_drawList.push_back(std::move(d));
  }
  std::stable_sort(m_drawList.begin(), m_drawList.end(),
                   [](const GuiDraw& a, const GuiDraw& b) { return a.depth < b.depth; });
  for (UIElement* e : m_elements) {
    GuiDraw d;
    d.objectPath = e->gameObject().path();
    d.object = &e->gameObject();
    d.rect = e->screenRect();
    if (auto* img = dynamic_cast<UIImage*>(e)) {
      d.kind = GuiDraw::Kind::Element;
      d.texture = img->sprite();
      d.color = img->color();
      d.textureOffset = img->material().mainTextureOffset();
    } else if (auto* label = dynamic_cast<Label*>(e)) {
      d.kind = GuiDraw::Kind::ElementText;
      d.text = label->text();
      d.anchor = label->alignment();
      d.color = label->color();
      d.fontSize = boxedTextPixels(d.text, label->fontSize(), d.rect);
    } else if (auto* list = dynamic_cast<Dropdown*>(e)) {
      // The list's box, then its chosen option.
      d.kind = GuiDraw::Kind::Element;
      d.color.a = list->alpha();
      m_drawList.push_back(d);
      if (list->options().empty()) continue;
      d.kind = GuiDraw::Kind::ElementText;
      d.text = list->options()[static_cast<size_t>(list->value())];
      d.anchor = TextAnchor::MiddleLeft;
      d.color = Color{0.1f, 0.1f, 0.1f, list->alpha()};
      d.fontSize = boxedTextPixels(d.text, 0, d.rect);
    } else if (const auto* b = dynamic_cast<Button*>(e); b && b->hitArea()) {
      continue;  // drawn by what it lies over
    } else if (e->clickable() && !e->gameObject().getComponent<UIImage>()) {
      d.kind = GuiDraw::Kind::Element;  // a button or switch without a picture of its own
    } else {
      continue;
    }
    m_drawList.push_back(std::move(d));
  }
  m_drawList.insert(m_drawList.end(), m_immediate.begin(), m_immediate.end());
}

}  // namespace rl
