// Batches textured, tinted quads (GUI pictures, glyphs, 3D texts) into as
// few draw calls as the textures allow, under one projection matrix.
#pragma once

#include <vector>

#include "backends/desktop/gl_api.h"
#include "backends/desktop/gl_program.h"
#include "platform/engine/math.h"

namespace rl {

class SpriteBatch {
 public:
  SpriteBatch();
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;
  // Empty when the shaders built; else the compiler's message.
  const std::string& error() const { return m_error; }

  void begin(const Mat4& projection);
  // Corners in order bottom-left, bottom-right, top-right, top-left with the
  // picture coordinates of the bottom-left and top-right corners.
  void quad(GLuint texture, const Vec3 corners[4], Vec2 uvMin, Vec2 uvMax, Color color);
  void flush();
  // Draw calls issued since the last begin (for the benchmark).
  int drawCalls() const { return m_calls; }

 private:
  struct Vertex {
    float x, y, z, u, v;
    uint32_t color;
  };
  GlProgram m_program;
  std::string m_error;
  GLuint m_vao = 0, m_vbo = 0;
  std::vector<Vertex> m_vertices;
  GLuint m_texture = 0;
  Mat4 m_projection{1.0f};
  int m_calls = 0;
};

}  // namespace rl
