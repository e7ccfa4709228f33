// Fits the screen texture of its object to the screen each time it is
// enabled: the picture covers the share of the screen it covers of the
// design screen.
#pragma once

#include "platform/engine.h"
#include "platform/gui.h"

class GuiTextureResolution : public rl::Component {
 public:
  float GUIPageWidth = 1280;
  float GUIPageHeight = 800;
  rl::Ref<rl::ScreenTexture> mgui_btn;

  void onEnable() override;
  void GuiTextureSizer(rl::ScreenTexture& texture);

  static void reflect(rl::ClassBuilder<GuiTextureResolution>& c);
};
