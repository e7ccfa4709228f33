/*
 * Registers the label's text, colour, font and alignment fields by name, after the call to
 * reflectElement.
 */
#include "platform/gui/label.h"

namespace rl {

void Label::reflect(ClassBuilder<Label>& c) {
  reflectElement(c);
  c.field("text", &Label::m_text)
      .field("color", &Label::m_color)
      .field("fontSize", &Label::m_fontSize)
      .field("alignment", &Label::m_alignment)
      .field("font", &Label::m_font);
}

}  // namespace rl
