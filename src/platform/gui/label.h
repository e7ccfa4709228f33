// A text label of the button-based screens.
// Scene fields: "rect", "text", "color", "fontSize", "alignment", "font".
#pragma once

#include <string>

#include "platform/fadable.h"
#include "platform/gui/text_anchor.h"
#include "platform/gui/ui_element.h"

namespace rl {

// Adds only the look of a text to UIElement; clickable() is not overridden and stays false, so
// clicks do not reach a label.
class Label : public UIElement, public Fadable {
 public:
  const std::string& text() const { return m_text; }
  void setText(std::string t) { m_text = std::move(t); }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }
  int fontSize() const { return m_fontSize; }
  TextAnchor alignment() const { return m_alignment; }
  const std::string& font() const { return m_font; }
  float alpha() const override { return m_color.a; }
  // Shares its storage with the colour, so a later setColor replaces a fade's level: after
  // setAlpha(0.5f), a colour with a = 1 makes alpha() return 1 again.
  void setAlpha(float a) override { m_color.a = a; }
  static void reflect(ClassBuilder<Label>& c);

 private:
  std::string m_text;
  Color m_color{0.2f, 0.2f, 0.2f, 1};
  int m_fontSize = 14;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  std::string m_font;
};

}  // namespace rl
