// The world's drawing on the desktop: at the render hook of every frame it
// draws the frame's 3D draw list (at the quality level's render scale) and
// then its screen layer at full size into the current OpenGL context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace rl {

class TextureCache;
class FontAtlas;
class SpriteBatch;
class SceneRenderer;
class GuiRenderer;
class ScaledTarget;

struct DesktopRenderConfig {
  std::vector<std::string> pictureFolders;  // searched in order
  std::string fontFile;
};

class DesktopRenderer final : public Service {
 public:
  // Needs a current OpenGL context; `error()` tells whether it is usable.
  DesktopRenderer(World& world, const DesktopRenderConfig& config);
  ~DesktopRenderer() override;
  const std::string& error() const { return m_error; }

  void render() override;
  // Off: the render hook draws nothing (frames that are stepped but never seen).
  void setDrawing(bool on) { m_drawing = on; }
  // Draws the last frame's lists now, whatever setDrawing says.
  void drawNow();
  // The share of the quality's pixels the 3D pass draws (AdaptiveResolution); 1 by default.
  void setSceneShare(float share) { m_share = share; }
  // The 3D pass's size against the screen's in the last frame (1: the screen's own).
  float sceneScale() const { return m_sceneScale; }

  // Draw calls of the last frame, 3D and screen layer together.
  int drawCalls() const { return m_drawCalls; }
  long sceneTriangles() const { return m_triangles; }
  // Wall time spent drawing so far, in seconds (the benchmark tells drawing from the game's step).
  double drawSeconds() const { return m_drawSeconds; }

 private:
  World& m_world;
  std::string m_error;
  std::unique_ptr<TextureCache> m_textures;
  std::unique_ptr<FontAtlas> m_font;
  std::unique_ptr<SpriteBatch> m_sprites;
  std::unique_ptr<SceneRenderer> m_scene;
  std::unique_ptr<GuiRenderer> m_gui;
  std::unique_ptr<ScaledTarget> m_target;
  bool m_drawing = true;
  float m_share = 1, m_sceneScale = 1;
  int m_drawCalls = 0;
  long m_triangles = 0;
  double m_drawSeconds = 0;
};

}  // namespace rl
