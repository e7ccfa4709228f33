/*
 * Creates the WebGL 2 context on the page's canvas and copies the page's layout into a
 * CanvasLayout, reporting when the drawing size changes.
 */
#include "backends/web/web_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

// The page's layout function (web_page.js) keeps these in step with the window.
EM_JS(void, rl_web_read_layout, (double* out, double pixelBudget), {
  var l = Module.rlLayout(pixelBudget);
  HEAPF64[(out >> 3) + 0] = l.cssWidth;
  HEAPF64[(out >> 3) + 1] = l.cssHeight;
  HEAPF64[(out >> 3) + 2] = l.pixelWidth;
  HEAPF64[(out >> 3) + 3] = l.pixelHeight;
  HEAPF64[(out >> 3) + 4] = l.turned ? 1 : 0;
});

namespace rl {

WebCanvas::WebCanvas() {
  update(0);
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.alpha = EM_FALSE;
  a.depth = EM_TRUE;
  a.stencil = EM_FALSE;
  a.antialias = EM_FALSE;
  a.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  a.preserveDrawingBuffer = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &a);
  // Valid handles are positive; zero or a negative code means failure, which leaves m_error set
  // and no context made current.
  if (context <= 0) {
    m_error = "this browser gives no WebGL 2 context";
    return;
  }
  m_context = static_cast<int>(context);
  emscripten_webgl_make_context_current(context);
}

WebCanvas::~WebCanvas() {
  if (m_context > 0) emscripten_webgl_destroy_context(m_context);
}

bool WebCanvas::update(long pixelBudget) {
  // The five slots must match the order the script writes. It shifts the byte address by 3 to
  // index 8-byte doubles, so address 64 becomes element 8.
  double v[5] = {};
  rl_web_read_layout(v, static_cast<double>(pixelBudget));
  CanvasLayout next;
  next.cssWidth = v[0];
  next.cssHeight = v[1];
  next.pixelWidth = static_cast<int>(v[2]);
  next.pixelHeight = static_cast<int>(v[3]);
  next.turned = v[4] != 0;
  // Only the backing store counts: 1280x800 to 1280x720 gives true, while a turn at equal pixel
  // size gives false yet is still stored.
  const bool resized = next.pixelWidth != m_layout.pixelWidth || next.pixelHeight != m_layout.pixelHeight;
  m_layout = next;
  return resized;
}

}  // namespace rl
