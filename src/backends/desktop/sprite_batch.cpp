/*
 * Collects quads as triangles in memory and draws them in the order they came. begin sets the
 * projection and empties the batch, quad appends vertices to the current run or opens a new one,
 * and flush uploads them and draws run by run. The projection outlives a flush, so more quads can
 * follow without another begin.
 */
#include "backends/desktop/sprite_batch.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "backends/desktop/mesh_geometry.h"

namespace rl {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPos, 1.0);
}
)";

const char* kFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

SpriteBatch::SpriteBatch() {
  m_error = m_program.build(kVertex, kFragment);
  glGenVertexArrays(1, &m_vao);
  glGenBuffers(1, &m_vbo);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Normalised: each colour byte reaches the shader as 0 to 1, so 255 reads as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
  glDeleteBuffers(1, &m_vbo);
  glDeleteVertexArrays(1, &m_vao);
}

void SpriteBatch::begin(const Mat4& projection) {
  m_projection = projection;
  m_vertices.clear();
  m_runs.clear();
  m_calls = 0;
}

void SpriteBatch::quad(GLuint texture, const Vec3 c[4], Vec2 uvMin, Vec2 uvMax, Color color) {
  // Compares with the last run alone, since joining an earlier one would change the drawing order:
  // textures A, A, B, A give runs of 12, 6 and 6 vertices.
  if (m_runs.empty() || m_runs.back().texture != texture) m_runs.push_back({texture, m_vertices.size(), 0});
  const uint32_t packed = packColor(color.r, color.g, color.b, color.a);
  const Vec2 uv[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
  // Two triangles share the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) m_vertices.push_back({c[i].x, c[i].y, c[i].z, uv[i].x, uv[i].y, packed});
  m_runs.back().count += 6;
}

void SpriteBatch::flush() {
  if (m_vertices.empty()) return;
  m_program.use();
  glUniformMatrix4fv(m_program.uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(m_projection));
  glUniform1i(m_program.uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(m_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(),
               GL_STREAM_DRAW);
  for (const Run& r : m_runs) {
    glBindTexture(GL_TEXTURE_2D, r.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
    ++m_calls;
  }
  // Runs are cleared with the vertices they index; m_calls stays, counting on until the next
  // begin.
  m_vertices.clear();
  m_runs.clear();
}

}  // namespace rl
