// The light-shaft look: warm rays of sunlight fanning through the haze from
// the sun's place, or from above the picture when the sun is behind the
// camera, drawn over the 3D pass as one full-screen triangle added to it
// (no read of the picture, arithmetic only). Drawn only for a camera whose
// light-shaft effect shows.
#pragma once

#include <string>

#include "backends/desktop/gl_api.h"
#include "backends/desktop/gl_program.h"
#include "platform/engine/math.h"

namespace rl {

class LightShafts {
 public:
  LightShafts() = default;
  ~LightShafts();
  LightShafts(const LightShafts&) = delete;
  LightShafts& operator=(const LightShafts&) = delete;

  std::string build();
  // `toSun` points at the sun; `seconds` turns the rays slowly.
  void draw(const Mat4& viewProj, const Mat4& cameraWorld, Vec3 toSun, Vec3 sunColor, float aspect, float seconds);

 private:
  GlProgram m_program;
  GLuint m_vao = 0;
};

}  // namespace rl
