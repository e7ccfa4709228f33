// The off-screen colour and depth buffers the 3D pass draws into at a
// fraction of the screen's size when the quality asks for it; stretched onto
// the screen before the screen layer draws there at full size.
#pragma once

#include "backends/desktop/gl_api.h"
#include "backends/desktop/gl_program.h"

namespace rl {

class ScaledTarget {
 public:
  ScaledTarget();
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Binds a target of that size, made or resized as needed. False when the
  // driver cannot make one: the pass then draws straight to the screen.
  bool begin(int width, int height);
  // Stretches the target onto the screen and binds the screen again.
  void finish(int screenWidth, int screenHeight);

 private:
  void release();

  GlProgram m_stretch;
  GLuint m_vao = 0;
  GLuint m_framebuffer = 0, m_color = 0, m_depth = 0;
  int m_width = 0, m_height = 0;
  bool m_failed = false;
};

}  // namespace rl
