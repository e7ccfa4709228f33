#include "uianim/gui_texture_resolution.h"

#include "uianim/screen_fit.h"

void GuiTextureResolution::reflect(rl::ClassBuilder<GuiTextureResolution>& c) {
  c.field("GUIPageWidth", &GuiTextureResolution::GUIPageWidth)
      .field("GUIPageHeight", &GuiTextureResolution::GUIPageHeight)
      .field("mgui_btn", &GuiTextureResolution::mgui_btn);
}

void GuiTextureResolution::onEnable() {
  mgui_btn = getComponent<rl::ScreenTexture>();
  if (!mgui_btn) {
    rl::Debug::logError(*this, "the object has no screen texture");
    return;
  }
  GuiTextureSizer(*mgui_btn);
}

void GuiTextureResolution::GuiTextureSizer(rl::ScreenTexture& texture) {
  // A picture without a size keeps its inset; a design size of zero would
  // give an endless inset.
  if (!(GUIPageWidth > 0) || !(GUIPageHeight > 0)) {
    rl::Debug::logError(*this, "GUIPageWidth and GUIPageHeight must be above 0");
    return;
  }
  game::fitToScreen(texture, GUIPageWidth, GUIPageHeight);
}
