// A text drawn in screen space at its object's position (fractions of the
// screen, z the draw order), anchored by its anchor and shifted by a pixel
// offset. Under a ScreenAnchor the position and offset are read on the
// 1280 x 800 design screen and held to the anchor (see ScreenLayout); the
// font size is in design pixels and grows with the screen either way.
//
// Scene fields: "text", "anchor", "alignment", "color", "pixelOffset" [x, y],
// "fontSize" (0: the font's own size), "font".
#pragma once

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/fadable.h"
#include "platform/gui/screen_layout.h"
#include "platform/gui/text_anchor.h"

namespace rl {

class ScreenText : public Component, public Fadable {
 public:
  const std::string& text() const { return m_text; }
  void setText(std::string t) { m_text = std::move(t); }
  TextAnchor anchor() const { return m_anchor; }
  void setAnchor(TextAnchor a) { m_anchor = a; }
  TextAnchor alignment() const { return m_alignment; }
  void setAlignment(TextAnchor a) { m_alignment = a; }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }
  Vec2 pixelOffset() const { return m_pixelOffset; }
  void setPixelOffset(Vec2 p) { m_pixelOffset = p; }
  int fontSize() const { return m_fontSize; }
  void setFontSize(int s) { m_fontSize = s; }
  const std::string& font() const { return m_font; }
  float alpha() const override { return m_color.a; }
  void setAlpha(float a) override { m_color.a = a; }

  // The anchor point on screen, pixels from the bottom left.
  Vec2 screenPosition() const;
  // The pixel size the text is drawn at on this screen.
  int screenFontSize() const;
  float depth() const;

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<ScreenText>& c);

 private:
  std::string m_text;
  TextAnchor m_anchor = TextAnchor::UpperLeft;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  Color m_color{1, 1, 1, 1};
  Vec2 m_pixelOffset{0, 0};
  int m_fontSize = 0;
  std::string m_font;
  std::optional<ScreenHold> m_screenAnchor;  // resolved when enabled
};

}  // namespace rl
