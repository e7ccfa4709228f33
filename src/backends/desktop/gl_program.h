// A linked shader program built from vertex and fragment source bodies (the
// version header is added here), with its uniform locations by name.
#pragma once

#include <string>
#include <unordered_map>

#include "backends/desktop/gl_api.h"

namespace rl {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; the compiler's message, or empty on success.
  std::string build(const char* vertexBody, const char* fragmentBody);
  void use() const { glUseProgram(m_id); }
  GLint uniform(const char* name);

 private:
  GLuint m_id = 0;
  std::unordered_map<std::string, GLint> m_uniforms;
};

}  // namespace rl
