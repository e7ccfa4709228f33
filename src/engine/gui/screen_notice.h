// A short line the game shows over whatever scene is up, for a few seconds of real time (a
// pause does not hold it): a plain panel near the top of the screen with the words on it.
// The GUI service draws it last, over everything else.
#pragma once

#include <string>

#include "engine/gui/gui_draw_list.h"

namespace rl {

class ScreenNotice {
 public:
  // Shown from `now` (unscaled seconds) for `seconds`; a newer line replaces an older one.
  void show(std::string text, double now, float seconds);
  bool showing(double now) const { return !m_text.empty() && now < m_until; }
  const std::string& text() const { return m_text; }

  // Appends the panel and its words to the draw list at `n` (n moves on) while it shows.
  void draw(GuiDrawList& list, size_t& n, double now, int screenWidth, int screenHeight) const;

 private:
  std::string m_text;
  double m_until = 0;
};

}  // namespace rl
