// Batches textured, tinted quads (GUI pictures, glyphs, 3D texts) into as
// few draw calls as the textures allow, under one projection matrix. The
// quads of a whole batch go up in one buffer upload at the flush: a software
// driver waits for the pass so far to finish before it refills a buffer a
// queued draw still reads.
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
  // Draws the quads since begin (or the last flush) in order, a draw call for each run of one texture.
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
  struct Run {
    GLuint texture;
    size_t first, count;  // vertices
  };
  std::vector<Vertex> m_vertices;
  std::vector<Run> m_runs;
  Mat4 m_projection{1.0f};
  int m_calls = 0;
};

}  // namespace rl
