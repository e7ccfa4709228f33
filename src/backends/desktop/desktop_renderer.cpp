/*
 * Builds the drawing helpers once, then turns the world's current draw lists into pixels: the 3D
 * pass first, then the screen layer over it at full size. A shader error found while building is
 * kept and stops every later draw. Counts describe the last draw, while the drawing time adds up.
 */
#include "backends/desktop/desktop_renderer.h"

#include "backends/desktop/font_atlas.h"
#include "backends/desktop/gui_renderer.h"
#include "backends/desktop/render_quality.h"
#include "backends/desktop/scaled_target.h"
#include "backends/desktop/scene_renderer.h"
#include "backends/desktop/sprite_batch.h"
#include "backends/desktop/texture_cache.h"
#include "engine/gui/gui_service.h"
#include "engine/render/render_service.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace rl {

DesktopRenderer::DesktopRenderer(World& world, const DesktopRenderConfig& config) : m_world(world) {
  auto log = [this](const std::string& line) { m_world.log().write(line); };
  m_textures = std::make_unique<TextureCache>(config.pictureFolders, log);
  m_font = std::make_unique<FontAtlas>(config.fontFile);
  if (!m_font->ok()) log("[warning] no font at '" + config.fontFile + "'; texts are not drawn");
  m_sprites = std::make_unique<SpriteBatch>();
  // The scene and screen layer share these textures, font and sprites, which must therefore exist
  // first; declared earlier in the class, they are also destroyed later.
  m_scene = std::make_unique<SceneRenderer>(*m_textures, *m_font, *m_sprites, log);
  m_gui = std::make_unique<GuiRenderer>(*m_textures, *m_font, *m_sprites);
  m_target = std::make_unique<ScaledTarget>();
  if (!m_sprites->error().empty()) m_error = "screen shader: " + m_sprites->error();
  else if (!m_scene->error().empty()) m_error = "scene shader: " + m_scene->error();
}

// Defined here because the header only forward-declares the helpers, and unique_ptr needs their
// full types to delete them.
DesktopRenderer::~DesktopRenderer() = default;

void DesktopRenderer::render() {
  if (m_drawing) drawNow();
}

void DesktopRenderer::drawNow() {
  if (!m_error.empty()) return;
  const auto started = std::chrono::steady_clock::now();
  const int w = m_world.screenWidth(), h = m_world.screenHeight();
  const RenderQuality quality = renderQualityFor(m_world.qualityLevel());
  if (auto* r = m_world.service<RenderService>()) {
    // The resolution the player chose scales the 3D pass; the level's pixels cap it, and the
    // share the frame time allows takes it down from there.
    const float scale = m_world.renderScale();
    // An 800x600 screen at scale 0.5 asks for 400x300; the floor of 1 keeps a tiny scale from
    // rounding to zero.
    const SceneSize size = sceneSizeFor(quality, std::max(1, static_cast<int>(std::lround(w * scale))),
                                        std::max(1, static_cast<int>(std::lround(h * scale))), m_share);
    const int sw = size.width, sh = size.height;
    // If the target cannot begin, the scene is drawn straight to the screen at full size, and the
    // reported scale is 1.
    const bool scaled = (sw < w || sh < h) && m_target->begin(sw, sh);
    m_sceneScale = scaled ? static_cast<float>(sw) / static_cast<float>(std::max(1, w)) : 1.0f;
    m_scene->draw(r->frame(), scaled ? sw : w, scaled ? sh : h, quality);
    if (scaled) m_target->finish(w, h);
  }
  if (auto* g = m_world.service<GuiService>()) m_gui->draw(g->drawList(), w, h);
  m_drawCalls = m_scene->stats().drawCalls + m_gui->drawCalls();
  m_triangles = m_scene->stats().triangles;
  // This is CPU time: work the GPU finishes later is not counted.
  m_drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace rl
