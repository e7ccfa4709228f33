/*
 * Lets a scene be drawn into an off-screen texture of a chosen size, then stretched over the
 * default framebuffer. begin() reuses its buffers while the size stays the same and rebuilds them
 * when it changes; the scene is drawn next, and finish() samples the colour texture across the
 * screen. When begin() returns false there is no target to stretch, so finish() must not follow.
 * The constructor and destructor make GL calls too, so the context must be current for both.
 */
#include "backends/desktop/scaled_target.h"

namespace rl {

namespace {

// Two triangles over the screen: a software rasteriser fills such a rectangle
// on its fast path, where a blit would also wait for the 3D pass to finish.
const char* const kStretchVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kStretchFragment = R"(
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv); }
)";

}  // namespace

ScaledTarget::ScaledTarget() {
  // build() returns its error text, so a non-empty result makes every later begin() return false.
  m_failed = !m_stretch.build(kStretchVertex, kStretchFragment).empty();
  glGenVertexArrays(1, &m_vao);
}

ScaledTarget::~ScaledTarget() {
  release();
  glDeleteVertexArrays(1, &m_vao);
}

// Zeroing the names and size makes a repeated call harmless and forces the next valid begin() to
// rebuild.
void ScaledTarget::release() {
  if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
  if (m_color) glDeleteTextures(1, &m_color);
  if (m_depth) glDeleteRenderbuffers(1, &m_depth);
  m_framebuffer = m_color = m_depth = 0;
  m_width = m_height = 0;
}

bool ScaledTarget::begin(int width, int height) {
  if (m_failed || width <= 0 || height <= 0) return false;
  if (width != m_width || height != m_height) {
    release();
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glGenTextures(1, &m_color);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      release();
      // Remembered for good, so a refused target is not attempted again each frame, even at
      // another size.
      m_failed = true;
      return false;
    }
    m_width = width;
    m_height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  return true;
}

void ScaledTarget::finish(int screenWidth, int screenHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth, screenHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  m_stretch.use();
  glUniform1i(m_stretch.uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m_color);
  glBindVertexArray(m_vao);
  // Vertices 0 to 3 become (0,0), (1,0), (0,1), (1,1), scaled to clip corners from -1 to 1.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  // Blending and culling stay off.
  glEnable(GL_DEPTH_TEST);
}

}  // namespace rl
