// The screen-space GUI of the running world: keeps the enabled screen
// textures, screen texts and button-based elements, holds the immediate-mode
// GUI state during the GUI pass, turns finished clicks of each finger and of
// the mouse into element clicks, and builds the frame's draw list after the pass.
#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui_draw_list.h"
#include "engine/gui/screen_notice.h"
#include "engine/live_list.h"
#include "engine/world.h"
#include "platform/gui.h"

namespace rl {

class GuiService final : public Service {
 public:
  explicit GuiService(World& world) : m_world(world) {}

  void add(ScreenTexture& t) { m_textures.add(t); }
  void remove(ScreenTexture& t) { m_textures.remove(t); }
  void add(ScreenText& t) { m_texts.add(t); }
  void remove(ScreenText& t) { m_texts.remove(t); }
  void add(UIElement& e) { m_elements.add(e); }
  void remove(UIElement& e) { m_elements.remove(e); }

  // ---- immediate mode ----
  bool inGuiPass() const { return m_inPass; }
  const Mat4& matrix() const { return m_matrix; }
  void setMatrix(const Mat4& m) { m_matrix = m; }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }
  void drawTexture(Rect r, const Texture& t);

  // ---- frame ----
  void afterUpdate() override;  // element clicks
  void beforeGUI() override;
  void afterGUI() override;
  void sceneUnloaded() override;

  // A line over every scene for `seconds` of real time, drawn after everything else.
  void showNotice(std::string text, float seconds);
  const ScreenNotice& notice() const { return m_notice; }

  // The draw list of the last frame, and its immediate-mode draws alone.
  const GuiDrawList& drawList() const { return m_drawList; }
  const GuiDrawList& immediateDraws() const { return m_immediate; }

 private:
  UIElement* elementAt(Vec2 p) const;
  void press(int source, Vec2 p);
  void release(int source, Vec2 p, bool click);
  void buildDrawList();
  // The draw list's entry n, emptied for the object's draw of that kind; n moves on.
  GuiDraw& nextDraw(size_t& n, GuiDraw::Kind kind, GameObject& object);
  // The pixel size of a text drawn in a box, from its size on the design screen.
  int boxedTextPixels(const std::string& text, int designSize, Rect box) const;

  World& m_world;
  LiveList<ScreenTexture> m_textures;
  LiveList<ScreenText> m_texts;
  LiveList<UIElement> m_elements;
  // Each finger, and the mouse, clicks on its own: the element under it when it went down.
  static constexpr int kMouse = -1;
  std::vector<std::pair<int, Ref<UIElement>>> m_pressed;
  bool m_inPass = false;
  bool m_reportedOutside = false;
  Mat4 m_matrix{1.0f};
  Color m_color{1, 1, 1, 1};
  GuiDrawList m_immediate;
  GuiDrawList m_drawList;
  // GameObject::pathChanges() when the draw list's paths were written: an entry for the same
  // object keeps its path while nothing was renamed, moved to another parent or destroyed.
  uint64_t m_pathsWritten = ~uint64_t{0};
  bool m_pathsKept = false;
  ScreenNotice m_notice;
  // The screen textures and texts of a frame in their drawing order.
  struct Layered {
    float depth;
    ScreenTexture* texture;  // one of the two
    ScreenText* text;
  };
  std::vector<Layered> m_layered;
};

}  // namespace rl
