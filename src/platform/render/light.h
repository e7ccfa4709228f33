// A light of the scene. Scene fields: "intensity", "color".
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"

namespace rl {

// Keeps a light's strength and colour as plain values; the setters notify nothing, so a reader
// sees a change when it next calls the getters.
class Light final : public Component {
 public:
  float intensity() const { return m_intensity; }
  // Stored without clamping: a negative value or one above 1 is kept as given.
  void setIntensity(float i) { m_intensity = i; }
  Color color() const { return m_color; }
  void setColor(Color c) { m_color = c; }

  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<Light>& c);

 private:
  float m_intensity = 1;
  Color m_color{1, 1, 1, 1};
};

}  // namespace rl
