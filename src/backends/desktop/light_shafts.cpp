#include "backends/desktop/light_shafts.h"

#include <algorithm>

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "backends/desktop/world_shader.h"

namespace rl {

namespace {

const char* const kVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = screenCorner();
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Rays by the angle round the sun: value noise that wraps round the circle,
// so no seam; they reach far, a glow stays near the sun.
const char* const kFragment = R"(
precision highp float;
in vec2 vUv;
uniform vec2 uSun;
uniform float uAspect;
uniform float uStrength;
uniform vec3 uColor;
uniform float uTime;
out vec4 fragColor;
float hash1(float p) {
  p = fract(p * 0.1031);
  p *= p + 33.33;
  p *= p + p;
  return fract(p);
}
float ring(float x, float period) {
  float i = floor(x), f = fract(x);
  float u = f * f * (3.0 - 2.0 * f);
  return mix(hash1(mod(i, period)), hash1(mod(i + 1.0, period)), u);
}
void main() {
  vec2 d = (vUv - uSun) * vec2(uAspect, 1.0);
  float r = length(d);
  float a = atan(d.y, d.x) * 0.15915494 + 0.5;
  float rays = ring(a * 40.0 + uTime * 0.25, 40.0) * 0.6 + ring(a * 97.0 - uTime * 0.4, 97.0) * 0.4;
  rays = smoothstep(0.4, 0.95, rays);
  float light = rays * exp(-r * 1.2) * 0.34 + exp(-r * 4.5) * 0.3;
  fragColor = vec4(uColor * (uStrength * light), 1.0);
}
)";

}  // namespace

LightShafts::~LightShafts() {
  if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

std::string LightShafts::build() {
  glGenVertexArrays(1, &m_vao);
  return m_program.build((std::string(world_shader::kScreenTriangle) + kVertex).c_str(), kFragment);
}

void LightShafts::draw(const Mat4& viewProj, const Mat4& cameraWorld, Vec3 toSun, Vec3 sunColor, float aspect,
                       float seconds) {
  // Where the sun stands on the picture; behind the camera, the rays come
  // down from above it, toward the side the sun is on.
  const Vec4 clip = viewProj * Vec4(toSun, 0);
  Vec2 sun;
  float strength = 1;
  if (clip.w > 1e-4f) {
    sun = Vec2(clip.x / clip.w, clip.y / clip.w) * 0.5f + 0.5f;
  } else {
    const Vec3 right = glm::normalize(Vec3(cameraWorld * Vec4(1, 0, 0, 0)));
    sun = Vec2(0.5f + std::clamp(glm::dot(right, toSun), -1.0f, 1.0f) * 0.6f, 1.3f);
    strength = 0.45f + 0.35f * std::clamp(toSun.y, 0.0f, 1.0f);
  }
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  m_program.use();
  glUniform2f(m_program.uniform("uSun"), sun.x, sun.y);
  glUniform1f(m_program.uniform("uAspect"), aspect);
  glUniform1f(m_program.uniform("uStrength"), strength);
  glUniform3fv(m_program.uniform("uColor"), 1, glm::value_ptr(sunColor * Vec3(1.0f, 0.9f, 0.7f)));
  glUniform1f(m_program.uniform("uTime"), seconds);
  glBindVertexArray(m_vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace rl
