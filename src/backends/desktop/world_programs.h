// The lit programs of the 3D pass, one for each surface and kind of material
// (pictured with its cut-out, or a plain colour), each built with its surface
// fixed so a pixel is shaded only by the code of its own surface. The camera's
// uniforms are given to a program the first time a frame uses it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "backends/desktop/gl_program.h"
#include "backends/desktop/world_shader.h"

namespace rl {

class WorldPrograms {
 public:
  // The texture unit the ground's baked detail is read from (the material's picture is unit 0).
  static constexpr int kDetailUnit = 1;
  // Builds every program; the compiler's message, or empty.
  std::string build();
  // Starts a camera's passes: `setCamera` gives a program the uniforms the
  // camera shares across programs, once per camera.
  void beginCamera(std::function<void(GlProgram&)> setCamera);
  // Makes the program current, giving it the camera's uniforms and the pass
  // values it has not had yet.
  GlProgram& use(int surface, bool pictured);
  // Values of the pass in progress (unlit, cut-out, glow of lamps), kept by
  // each program until changed.
  void setPass(float unlit, float cutout, float glowAlpha);

 private:
  struct Slot {
    GlProgram program;
    unsigned camera = 0;  // the camera generation whose uniforms it holds
    unsigned pass = 0;
  };
  static constexpr int kCount = world_shader::kSurfaceCount * 2;
  std::array<Slot, kCount> m_slots;
  std::function<void(GlProgram&)> m_setCamera;
  unsigned m_camera = 0, m_pass = 1;
  float m_unlit = 0, m_cutout = 0, m_glowAlpha = 1;
  Slot* m_current = nullptr;
};

}  // namespace rl
