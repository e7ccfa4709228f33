/*
 * Compiles a vertex and a fragment body under the shared version header, links them and caches
 * uniform locations. Errors travel as text, empty for success, so a stage runs only if the one
 * before it left none. uniform() needs a successful build() first, since it asks the linked
 * program.
 */
#include "backends/desktop/gl_program.h"

#include <vector>

namespace rl {

namespace {

std::string compile(GLenum kind, const char* body, GLuint& out) {
  out = glCreateShader(kind);
  const char* parts[] = {gl::kShaderHeader, body};
  glShaderSource(out, 2, parts, nullptr);
  glCompileShader(out);
  GLint ok = 0;
  glGetShaderiv(out, GL_COMPILE_STATUS, &ok);
  if (ok) return {};
  GLint len = 0;
  glGetShaderiv(out, GL_INFO_LOG_LENGTH, &len);
  // At least one zeroed byte, so log.data() is a valid empty string when there is no log.
  std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
  glGetShaderInfoLog(out, len, nullptr, log.data());
  return std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
}

}  // namespace

GlProgram::~GlProgram() {
  if (m_id) glDeleteProgram(m_id);
}

std::string GlProgram::build(const char* vertexBody, const char* fragmentBody) {
  GLuint vs = 0, fs = 0;
  std::string err = compile(GL_VERTEX_SHADER, vertexBody, vs);
  if (err.empty()) err = compile(GL_FRAGMENT_SHADER, fragmentBody, fs);
  if (err.empty()) {
    m_id = glCreateProgram();
    glAttachShader(m_id, vs);
    glAttachShader(m_id, fs);
    glLinkProgram(m_id);
    GLint ok = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(m_id, sizeof log, nullptr, log);
      err = std::string("link: ") + log;
    }
  }
  // Shaders still attached to the program are only marked here and are freed once it is deleted.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return err;
}

GLint GlProgram::uniform(const char* name) {
  auto it = m_uniforms.find(name);
  if (it != m_uniforms.end()) return it->second;
  const GLint loc = glGetUniformLocation(m_id, name);
  // A name the program lacks caches -1, a location glUniform calls ignore.
  m_uniforms.emplace(name, loc);
  return loc;
}

}  // namespace rl
