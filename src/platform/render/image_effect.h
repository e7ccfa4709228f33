// A look the renderer gives the picture of the camera on the same object:
// "lightShafts", warm rays of sunlight through the haze, or "colorGrading",
// a warmer, livelier grade of the 3D picture (the screen layer keeps its
// colours). It shows while the component is enabled and its switch is on:
// the `toggle` it follows while that lives, else the stored switch `prefKey`
// as read at its start (3 is on, as the settings panel stores switches).
// Scene fields: "effect", "prefKey", "toggle".
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/gui/toggle.h"

namespace rl {

class ImageEffect final : public Component {
 public:
  static constexpr const char* kLightShafts = "lightShafts";
  static constexpr const char* kColorGrading = "colorGrading";

  std::string effect;
  std::string prefKey;
  Ref<Toggle> toggle;

  bool shows() const;
  bool isLightShafts() const { return effect == kLightShafts; }
  bool isColorGrading() const { return effect == kColorGrading; }

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  static void reflect(ClassBuilder<ImageEffect>& c);

 private:
  bool m_stored = false;
};

}  // namespace rl
