// The OpenGL entry points the desktop renderer uses. The drawing code keeps
// to what OpenGL 3.3 core, OpenGL ES 3.0 and WebGL 2 share; only the shader
// header (kShaderHeader) differs between them.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace rl::gl {

inline constexpr const char* kShaderHeader = "#version 330 core\n";

}  // namespace rl::gl
