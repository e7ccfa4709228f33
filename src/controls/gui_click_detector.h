// The click detector of a screen-texture GUI scene: gathers the scene's
// screen textures when it comes up and, for every touch that ends, hands
// the name of the topmost button under it to ClickEventManager.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/gui.h"

class GUIClickDetector : public rl::Component {
 public:
  // Textures with these tags are backgrounds or boards, never buttons.
  static constexpr std::array<std::string_view, 4> kExcludedTags = {"BG", "stuntBoard", "levelBoard", "Blood"};

  // The object name of the button at a screen point (pixels, bottom left),
  // or nothing when no candidate covers it.
  std::optional<std::string> ButtonAt(rl::Vec2 point) const;

  void onEnable() override;
  void update() override;

  static void reflect(rl::ClassBuilder<GUIClickDetector>& c);

 private:
  // The scene's screen textures as collected when last enabled, in order.
  std::vector<rl::Ref<rl::ScreenTexture>> m_textures;
};
