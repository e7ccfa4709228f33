// A text placed in the 3D world. Scene fields: "text", "color", "fontSize",
// "characterSize", "anchor".
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/fadable.h"
#include "platform/gui/text_anchor.h"

namespace rl {

// Holds a string and its look as plain state, with the opacity living in the colour's alpha.
// Through Fadable, a tween fade reads and writes that same alpha.
class TextMesh final : public Component, public Fadable {
 public:
  const std::string& text() const { return m_text; }
  void setText(std::string t) { m_text = std::move(t); }
  Color color() const { return m_color; }
  // Replaces the alpha too, so a call during a fade overwrites the faded value.
  void setColor(Color c) { m_color = c; }
  int fontSize() const { return m_fontSize; }
  float characterSize() const { return m_characterSize; }
  TextAnchor anchor() const { return m_anchor; }
  float alpha() const override { return m_color.a; }
  void setAlpha(float a) override { m_color.a = a; }

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<TextMesh>& c);

 private:
  std::string m_text;
  Color m_color{1, 1, 1, 1};
  // This and the next two fields have no setter; they are filled through reflection.
  int m_fontSize = 0;
  float m_characterSize = 1;
  TextAnchor m_anchor = TextAnchor::UpperLeft;
};

}  // namespace rl
