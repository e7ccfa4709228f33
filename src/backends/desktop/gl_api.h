// The OpenGL entry points the desktop renderer uses. The drawing code keeps
// to what OpenGL 3.3 core, OpenGL ES 3.0 and WebGL 2 share; only the shader
// header (kShaderHeader) differs between them.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

namespace rl::gl {

#if defined(__EMSCRIPTEN__)
// WebGL 2 shaders are OpenGL ES 3.0 ones: they must choose their precisions.
inline constexpr const char* kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

// Whether a clear that is drawn over anyway is worth leaving out: a software rasteriser
// pays for every cleared pixel, while the tiled GPUs of phones, where the browser build
// runs, would instead load the target's old pixels.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kSkipCoveredClears = false;
#else
inline constexpr bool kSkipCoveredClears = true;
#endif

}  // namespace rl::gl
