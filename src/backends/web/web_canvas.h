// The page's canvas as the game's screen: a WebGL 2 context on it, made
// current for the renderer, and its layout (filled in landscape, backing
// store at most twice the CSS pixels and at most the quality's pixels) read
// once a frame from the page, which lays it out again on every resize, every
// rotation and every change of the budget.
#pragma once

#include <string>

#include "backends/web/canvas_layout.h"

namespace rl {

class WebCanvas {
 public:
  WebCanvas();
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Empty when the context is ready; otherwise why there is none.
  const std::string& error() const { return m_error; }
  // Reads the page's current layout, the backing store held to `pixelBudget`
  // pixels (0: no cap) where the device has more; true when the backing size changed.
  bool update(long pixelBudget);
  const CanvasLayout& layout() const { return m_layout; }

 private:
  int m_context = 0;
  std::string m_error;
  CanvasLayout m_layout;
};

}  // namespace rl
