/*
 * Compiles the lit shader once for each surface, with and without a picture, then hands programs
 * their shared uniforms lazily. beginCamera() and setPass() store values and raise a counter;
 * use() compares both counters with the slot's own and sends what is stale. build() must have
 * succeeded before use().
 */
#include "backends/desktop/world_programs.h"

#include <algorithm>

namespace rl {

std::string WorldPrograms::build() {
  for (int surface = 0; surface < world_shader::kSurfaceCount; ++surface)
    for (int pictured = 0; pictured < 2; ++pictured) {
      const std::string define = "#define SURFACE " + std::to_string(surface) + "\n";
      const std::string vertex = define + world_shader::kVertex;
      const std::string fragment =
          define + (pictured ? world_shader::kPicturedDefine : "") + world_shader::kGrade + world_shader::kFragment;
      Slot& slot = m_slots[static_cast<size_t>(surface * 2 + pictured)];
      if (std::string err = slot.program.build(vertex.c_str(), fragment.c_str()); !err.empty()) return err;
      slot.program.use();
      // A sampler's unit stays with its program, so setting it once here is enough; glUniform1i
      // acts on the bound program, hence use() first.
      glUniform1i(slot.program.uniform("uTexture"), 0);
      glUniform1i(slot.program.uniform("uDetail"), kDetailUnit);
    }
  return {};
}

void WorldPrograms::beginCamera(std::function<void(GlProgram&)> setCamera) {
  m_setCamera = std::move(setCamera);
  ++m_camera;
  m_current = nullptr;
}

GlProgram& WorldPrograms::use(int surface, bool pictured) {
  const int s = std::clamp(surface, 0, world_shader::kSurfaceCount - 1);
  Slot& slot = m_slots[static_cast<size_t>(s * 2 + (pictured ? 1 : 0))];
  if (&slot != m_current) {
    slot.program.use();
    m_current = &slot;
  }
  if (slot.camera != m_camera) {
    slot.camera = m_camera;
    if (m_setCamera) m_setCamera(slot.program);
  }
  // m_pass starts at 1 and the slots at 0, so a first use sends the default values even without
  // setPass().
  if (slot.pass != m_pass) {
    slot.pass = m_pass;
    glUniform1f(slot.program.uniform("uUnlit"), m_unlit);
    glUniform1f(slot.program.uniform("uCutout"), m_cutout);
    glUniform1f(slot.program.uniform("uGlowAlpha"), m_glowAlpha);
  }
  return slot.program;
}

void WorldPrograms::setPass(float unlit, float cutout, float glowAlpha) {
  m_unlit = unlit, m_cutout = cutout, m_glowAlpha = glowAlpha;
  ++m_pass;
}

}  // namespace rl
