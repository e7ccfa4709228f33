// A camera of the scene. The main camera is the first enabled camera whose
// object is tagged "MainCamera".
// Scene fields: "backgroundColor", "orthographic", "orthographicSize",
// "fieldOfView" (vertical, degrees), "nearClip", "farClip", "depth",
// "cullingMask" (bit per layer).
#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace rl {

class Camera final : public Component {
 public:
  static Camera* main();

  Color backgroundColor() const { return m_backgroundColor; }
  void setBackgroundColor(Color c) { m_backgroundColor = c; }
  bool orthographic() const { return m_orthographic; }
  void setOrthographic(bool on) { m_orthographic = on; }
  float orthographicSize() const { return m_orthographicSize; }
  void setOrthographicSize(float s) { m_orthographicSize = s; }
  float fieldOfView() const { return m_fieldOfView; }
  void setFieldOfView(float f) { m_fieldOfView = f; }
  float nearClip() const { return m_nearClip; }
  float farClip() const { return m_farClip; }
  float depth() const { return m_depth; }
  int32_t cullingMask() const { return m_cullingMask; }
  void setCullingMask(int32_t m) { m_cullingMask = m; }

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<Camera>& c);

 private:
  Color m_backgroundColor{0.19f, 0.3f, 0.47f, 1};
  bool m_orthographic = false;
  float m_orthographicSize = 5;
  float m_fieldOfView = 60;
  float m_nearClip = 0.3f;
  float m_farClip = 1000;
  float m_depth = 0;
  int32_t m_cullingMask = -1;
};

}  // namespace rl
