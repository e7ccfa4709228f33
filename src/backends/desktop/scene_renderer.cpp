#include "backends/desktop/scene_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "backends/desktop/font_atlas.h"
#include "backends/desktop/mesh_builder.h"
#include "backends/desktop/mesh_library.h"
#include "backends/desktop/sprite_batch.h"
#include "backends/desktop/texture_cache.h"
#include "backends/desktop/world_shader.h"
#include "engine/render/builtin_meshes.h"
#include "platform/physics/terrain_collider.h"

namespace rl {

namespace {

// Whether the camera's culling mask holds the layer.
bool seenBy(const RenderCamera& cam, int layer) {
  return layer >= 0 && layer <= 31 && ((static_cast<uint32_t>(cam.cullingMask) >> layer) & 1u);
}


MeshInstance instanceOf(const Mat4& m, Color c, Vec2 offset) {
  MeshInstance i{};
  std::memcpy(i.model, glm::value_ptr(m), sizeof i.model);
  i.color[0] = c.r, i.color[1] = c.g, i.color[2] = c.b, i.color[3] = c.a;
  i.offset[0] = offset.x, i.offset[1] = offset.y;
  return i;
}

// The engine looks along +z with x to the right; OpenGL looks along -z.
const Mat4 kFlipZ = glm::scale(Mat4(1.0f), Vec3(1, 1, -1));

struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    const Mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0], planes[1] = t[3] - t[0], planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1], planes[4] = t[3] + t[2], planes[5] = t[3] - t[2];
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
  }
  bool visible(Vec3 c, float r) const {
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

// The index runs of the mesh's parts that the frustum holds, neighbours joined into one run;
// written into `runs`, whose storage is kept from frame to frame.
void partsInView(const GpuMesh& mesh, const Mat4& world, float scale, const Frustum& frustum,
                 std::vector<std::pair<uint32_t, uint32_t>>& runs) {
  runs.clear();
  for (const MeshPart& p : mesh.parts()) {
    const Vec3 centre(world * Vec4((p.boundsMin + p.boundsMax) * 0.5f, 1));
    if (!frustum.visible(centre, glm::length(p.boundsMax - p.boundsMin) * 0.5f * scale)) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == p.firstIndex) runs.back().second += p.indexCount;
    else runs.emplace_back(p.firstIndex, p.indexCount);
  }
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, FontAtlas& font, SpriteBatch& sprites,
                             std::function<void(const std::string&)> log)
    : m_textures(textures), m_font(font), m_sprites(sprites), m_log(std::move(log)) {
  m_error = m_programs.build();
  if (m_error.empty())
    m_error = m_skyProgram.build((std::string(world_shader::kScreenTriangle) + world_shader::kSkyVertex).c_str(),
                                 (std::string(world_shader::kGrade) + world_shader::kSkyFragment).c_str());
  if (m_error.empty()) m_error = m_shafts.build();
  glGenVertexArrays(1, &m_skyVao);
  glGenBuffers(1, &m_instanceBuffer);
  MeshBuilder b;
  b.quad(Vec3(-0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, 0.5f), Vec3(0.5f, 0, -0.5f), Vec2(0, 0),
         Vec2(0, 1), Vec2(1, 1), Vec2(1, 0));
  m_shadowQuad = std::make_unique<GpuMesh>(b.build());
}

SceneRenderer::~SceneRenderer() {
  glDeleteBuffers(1, &m_instanceBuffer);
  glDeleteVertexArrays(1, &m_skyVao);
}

void SceneRenderer::warnOnce(const std::string& key, const std::string& line) {
  if (m_warned[key]) return;
  m_warned[key] = true;
  m_log(line);
}

const GpuMesh* SceneRenderer::terrainFor(const RenderDraw& d) {
  const TerrainCollider* t = d.terrain;
  if (!t || t->heights().empty()) {
    warnOnce("terrain:" + d.objectPath(), "[warning] '" + d.objectPath() +
                                            "' shows the \"Terrain\" mesh without a terrain collider with heights; "
                                            "drawn as a flat plane");
    return nullptr;
  }
  const std::string path = d.objectPath();
  TerrainEntry& e = m_terrains[path];
  const auto& h = t->heights();
  if (!e.mesh || e.source != t || e.samples != h.size() || e.first != h.front() || e.last != h.back()) {
    auto g = terrainGeometry(t->columns(), t->rows(), t->spacing(), h);
    if (!g) {
      warnOnce("terrain:" + path, "[warning] '" + path + "': the terrain's heights do not fill " +
                                              std::to_string(t->columns()) + " x " + std::to_string(t->rows()) +
                                              " samples; not drawn");
      return nullptr;
    }
    e = TerrainEntry{t, h.size(), h.front(), h.back(), std::make_unique<GpuMesh>(*g)};
  }
  return e.mesh.get();
}

const GpuMesh* SceneRenderer::meshFor(const RenderDraw& d) {
  if (d.mesh.empty()) return nullptr;
  if (d.mesh == kTerrainMesh)
    if (const GpuMesh* t = terrainFor(d)) return t;
  const std::string name(d.mesh == kTerrainMesh ? std::string_view("Plane") : d.mesh);
  auto it = m_meshes.find(name);
  if (it != m_meshes.end()) return it->second.get();
  auto g = builtInGeometry(name);
  if (!g) {
    warnOnce("mesh:" + name, "[warning] mesh '" + name + "' (on '" + d.objectPath() +
                                 "') is not a built-in mesh; drawn as a cube");
    g = builtInGeometry("Cube");
  }
  return m_meshes.emplace(name, std::make_unique<GpuMesh>(*g)).first->second.get();
}

void SceneRenderer::draw(const RenderFrame& frame, int width, int height, const RenderQuality& quality) {
  m_stats = {};
  glViewport(0, 0, width, height);
  if (frame.cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  for (size_t i = 0; i < frame.cameras.size(); ++i)
    drawCamera(frame, frame.cameras[i], i == 0, width, height, quality);
}

// The camera's projection and what culling needs from it.
struct SceneRenderer::CameraView {
  Mat4 viewProj;
  Vec3 position;
  float farClip;
  // Bounds of this radius at distance 1 span this many pixels (0: orthographic).
  float pixelsPerRadius;
  // A pixel's width in metres at a metre from the camera (for an orthographic camera, anywhere).
  float pixelMetres;
};

SceneRenderer::CameraView SceneRenderer::viewOf(const RenderCamera& cam, int width, int height,
                                                const RenderQuality& quality) {
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  const float nearClip = std::max(0.01f, cam.nearClip);
  const float farClip = std::max(nearClip + 0.1f, std::min(cam.farClip, quality.drawDistance));
  Mat4 projection;
  if (cam.orthographic) {
    const float s = cam.orthographicSize;
    projection = glm::ortho(-s * aspect, s * aspect, -s, s, nearClip, farClip);
  } else {
    projection = glm::perspective(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
  }
  const Mat4 view = kFlipZ * glm::inverse(cam.world);
  // Objects smaller than the quality's limit on screen cost vertex work and show nothing.
  const float pixelsPerRadius =
      cam.orthographic ? 0.0f
                       : static_cast<float>(height) / std::tan(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) / 2);
  const float pixelMetres = cam.orthographic ? 2 * cam.orthographicSize / static_cast<float>(std::max(1, height))
                                           : 2 / std::max(pixelsPerRadius, 1e-3f);
  return {projection * view, Vec3(cam.world[3]), farClip, pixelsPerRadius, pixelMetres};
}

// Gather: the draws this camera sees, batched by mesh and picture; the
// see-through ones sorted far to near; a blob shadow under each draw that casts one.
void SceneRenderer::gather(const RenderFrame& frame, const RenderCamera& cam, const CameraView& view,
                           const RenderQuality& quality) {
  for (Group& g : m_groups) g.instances.clear(), g.runs.clear();
  m_transparent.clear();
  m_shadows.clear();
  const Frustum frustum(view.viewProj);
  for (const RenderDraw& d : frame.draws) {
    if (!seenBy(cam, d.layer)) continue;
    const GpuMesh* mesh = meshFor(d);
    if (!mesh) continue;
    const float scale = std::max({glm::length(Vec3(d.world[0])), glm::length(Vec3(d.world[1])),
                                  glm::length(Vec3(d.world[2]))});
    const Vec3 centre(d.world * Vec4((mesh->boundsMin() + mesh->boundsMax()) * 0.5f, 1));
    const float radius = glm::length(mesh->boundsMax() - mesh->boundsMin()) * 0.5f * scale;
    // Rain is drawn round the camera wherever its object stands.
    const bool aroundCamera = mesh->surface() == world_shader::kRain;
    if (!aroundCamera && !frustum.visible(centre, radius)) continue;
    const float distance = aroundCamera ? 0.0f : glm::distance(centre, view.position);
    if (!aroundCamera && view.pixelsPerRadius > 0 && radius * view.pixelsPerRadius < quality.smallestPixels * distance)
      continue;
    const GLuint texture = d.texture ? m_textures.get(d.texture->name()) : m_textures.white();
    // A spinning draw turns about its mesh's own axis; only what is in view pays for it.
    const MeshInstance inst =
        instanceOf(d.spinDegrees != 0 ? d.world * glm::mat4_cast(math::angleAxis(d.spinDegrees, d.spinAxis)) : d.world,
                   d.color, d.textureOffset);
    if (d.color.a < 0.99f) {
      m_transparent.push_back({mesh, texture, inst, distance});
    } else {
      auto [it, added] = m_groupIndex.try_emplace({mesh, texture}, m_groups.size());
      if (added) {
        const int surface = mesh->surface();
        const int order = d.mesh == kTerrainMesh ? 2 : surface == world_shader::kTrack || surface == world_shader::kSlab ? 1 : 0;
        m_groups.push_back({mesh, texture, {}, order, {}});
        m_groupsOrdered = false;
      }
      Group& g = m_groups[it->second];
      // A mesh in parts (the ground) keeps to the parts in view; drawn twice, it is drawn whole.
      if (!mesh->parts().empty() && g.instances.empty()) {
        partsInView(*mesh, d.world, scale, frustum, g.runs);
        if (g.runs.empty()) continue;
      } else {
        g.runs.clear();
      }
      g.instances.push_back(inst);
    }
    if (quality.shadows && d.castShadows) addShadow(d, *mesh, scale);
  }
  if (!m_groupsOrdered) orderGroups();
  std::sort(m_transparent.begin(), m_transparent.end(),
            [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
}

// By draw order, the ground's batches last; as they came within an order.
void SceneRenderer::orderGroups() {
  m_groupsOrdered = true;
  std::stable_sort(m_groups.begin(), m_groups.end(), [](const Group& a, const Group& b) { return a.order < b.order; });
  m_groupIndex.clear();
  for (size_t i = 0; i < m_groups.size(); ++i) m_groupIndex.emplace(std::make_pair(m_groups[i].mesh, m_groups[i].texture), i);
}

// A flat dark quad on the ground under the draw, turned with its heading.
void SceneRenderer::addShadow(const RenderDraw& d, const GpuMesh& mesh, float scale) {
  Vec3 fwd(d.world[2]);
  fwd.y = 0;
  const float yaw = glm::length(fwd) > 1e-4f ? std::atan2(fwd.x, fwd.z) : 0.0f;
  const Vec3 size = (mesh.boundsMax() - mesh.boundsMin()) * scale;
  const Mat4 m = glm::translate(Mat4(1.0f), Vec3(d.world[3]) + Vec3(0, 0.04f, 0)) *
                 glm::rotate(Mat4(1.0f), yaw, Vec3(0, 1, 0)) * glm::scale(Mat4(1.0f), Vec3(size.x * 1.3f, 1, size.z * 1.2f));
  m_shadows.push_back(instanceOf(m, Color{0, 0, 0, 0.5f}, Vec2(0)));
}

// Upload: one buffer per camera, opaque runs, then shadows, then transparent draws.
SceneRenderer::UploadRanges SceneRenderer::upload() {
  m_upload.clear();
  for (const Group& g : m_groups) m_upload.insert(m_upload.end(), g.instances.begin(), g.instances.end());
  UploadRanges r;
  r.shadowStart = m_upload.size();
  m_upload.insert(m_upload.end(), m_shadows.begin(), m_shadows.end());
  r.transparentStart = m_upload.size();
  for (const Transparent& t : m_transparent) m_upload.push_back(t.instance);
  glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_upload.size() * sizeof(MeshInstance)), m_upload.data(),
               GL_STREAM_DRAW);
  return r;
}

// Uniforms: the camera, the sun and the sky's light, haze, the surfaces' clock; the same for
// every program, given to each the first time this camera uses it.
void SceneRenderer::setUniforms(const RenderFrame& frame, const RenderCamera& cam, const CameraView& view,
                                const RenderQuality&) {
  const WorldLight light = worldLight(frame, cam.backgroundColor);
  // Haze at every quality: it hides where the drawing distance ends.
  const float fogDensity = cam.orthographic ? 0.0f : 1.7f / view.farClip;
  const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - m_started).count();
  const float time = std::fmod(seconds, 3600.0f);
  const float detailTexels = view.pixelMetres * static_cast<float>(ground_detail::kSize) / ground_detail::kFbmCells;
  const float grade = cam.colorGrading ? 1.0f : 0.0f;
  m_programs.beginCamera([light, fogDensity, time, detailTexels, grade, viewProj = view.viewProj,
                          position = view.position](GlProgram& p) {
    glUniform1f(p.uniform("uDetailTexels"), detailTexels);
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.uniform("uCameraPos"), 1, glm::value_ptr(position));
    glUniform3fv(p.uniform("uLightDirection"), 1, glm::value_ptr(light.direction));
    glUniform3fv(p.uniform("uLightColor"), 1, glm::value_ptr(light.color));
    glUniform3fv(p.uniform("uSkyColor"), 1, glm::value_ptr(light.skyAmbient));
    glUniform3fv(p.uniform("uGroundColor"), 1, glm::value_ptr(light.groundAmbient));
    glUniform3fv(p.uniform("uFogColor"), 1, glm::value_ptr(light.horizon));
    glUniform1f(p.uniform("uFogDensity"), fogDensity);
    glUniform1f(p.uniform("uTime"), time);
    glUniform1f(p.uniform("uGrade"), grade);
  });
  glActiveTexture(GL_TEXTURE0 + WorldPrograms::kDetailUnit);
  glBindTexture(GL_TEXTURE_2D, m_groundDetail.texture());
  glActiveTexture(GL_TEXTURE0);
}

// Opaque pass: one instanced draw per batch, depth written, back faces culled.
void SceneRenderer::drawOpaque() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Faces wind counter-clockwise in the engine's left-handed space; the z
  // flip of the view turns them clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  m_programs.setPass(0, 0.5f, 1);
  size_t at = 0;
  for (const Group& g : m_groups) {
    if (g.instances.empty()) continue;
    m_programs.use(g.mesh->surface(), g.texture != m_textures.white());
    glBindTexture(GL_TEXTURE_2D, g.texture);
    if (g.runs.empty()) {
      g.mesh->draw(m_instanceBuffer, at, g.instances.size());
      ++m_stats.drawCalls;
      m_stats.triangles += static_cast<long>(g.mesh->triangles() * g.instances.size());
    }
    for (const auto& [first, count] : g.runs) {
      g.mesh->draw(m_instanceBuffer, at, g.instances.size(), first, count);
      ++m_stats.drawCalls;
      m_stats.triangles += static_cast<long>(count / 3);
    }
    at += g.instances.size();
    m_stats.instances += static_cast<int>(g.instances.size());
  }
}

// Blended passes, depth kept but not written: the shadows just above the
// ground, then the see-through draws far to near.
void SceneRenderer::drawBlended(const UploadRanges& ranges) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (!m_shadows.empty()) {
    m_programs.setPass(1, 0, 1);
    m_programs.use(world_shader::kPlain, true);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);
    glBindTexture(GL_TEXTURE_2D, m_textures.blob());
    m_shadowQuad->draw(m_instanceBuffer, ranges.shadowStart, m_shadows.size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++m_stats.drawCalls;
  }
  m_programs.setPass(0, 0.004f, 0);
  for (size_t i = 0; i < m_transparent.size(); ++i) {
    m_programs.use(m_transparent[i].mesh->surface(), true);
    glBindTexture(GL_TEXTURE_2D, m_transparent[i].texture);
    m_transparent[i].mesh->draw(m_instanceBuffer, ranges.transparentStart + i, 1);
    ++m_stats.drawCalls;
    ++m_stats.instances;
    m_stats.triangles += static_cast<long>(m_transparent[i].mesh->triangles());
  }
  glBindVertexArray(0);
}

void SceneRenderer::drawCamera(const RenderFrame& frame, const RenderCamera& cam, bool first, int width, int height,
                               const RenderQuality& quality) {
  // The first camera clears the screen to its background (unless the sky will cover it
  // all and covered clears are left out); later ones draw over it.
  const Color bg = cam.backgroundColor;
  const bool sky = first && !cam.orthographic;
  const bool clearColor = first && !(sky && gl::kSkipCoveredClears);
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(clearColor ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);

  const CameraView view = viewOf(cam, width, height, quality);
  gather(frame, cam, view, quality);
  const UploadRanges ranges = upload();
  setUniforms(frame, cam, view, quality);
  drawOpaque();
  // The sky after the opaque pass: only the pixels nothing covers are shaded.
  if (sky) drawSky(view.viewProj, worldLight(frame, bg), cam.colorGrading);
  drawBlended(ranges);
  drawTexts(frame, cam, view.viewProj);
  if (cam.lightShafts && !cam.orthographic) {
    const WorldLight light = worldLight(frame, bg);
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - m_started).count();
    m_shafts.draw(view.viewProj, cam.world, -light.direction, light.color,
                  static_cast<float>(width) / static_cast<float>(std::max(1, height)), std::fmod(seconds, 3600.0f));
    ++m_stats.drawCalls;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  // Drop batches that went unused, so a scene change does not keep them for ever.
  if (m_groups.size() > 256) {
    m_groups.clear();
    m_groupIndex.clear();
  }
}

SceneRenderer::WorldLight SceneRenderer::worldLight(const RenderFrame& frame, Color background) const {
  WorldLight l;
  float intensity = 0.5f;
  if (!frame.lights.empty()) {
    const RenderLight& light = frame.lights.front();
    l.direction = Vec3(light.world * Vec4(0, 0, 1, 0));
    intensity = light.intensity;
    l.color = Vec3(light.color.r, light.color.g, light.color.b) * std::min(intensity * 2.0f, 1.25f);
  }
  l.direction = glm::length(l.direction) > 1e-5f ? glm::normalize(l.direction) : Vec3(0, -1, 0);
  // The whole sky dims with the sun: under rain the light drops and the day turns grey.
  const float daylight = std::clamp(0.5f + intensity, 0.55f, 1.0f);
  const Vec3 bg(background.r, background.g, background.b);
  const float grey = (bg.x + bg.y + bg.z) / 3;
  const Vec3 overcast = glm::mix(bg, Vec3(grey), (1 - daylight) * 1.6f);
  l.zenith = overcast * Vec3(0.62f, 0.74f, 0.92f) * daylight;
  l.horizon = glm::mix(overcast, Vec3(0.95f, 0.96f, 0.97f), 0.38f) * daylight;
  l.skyAmbient = glm::mix(Vec3(0.46f, 0.5f, 0.56f), l.horizon * 0.6f, 0.35f) * daylight;
  l.groundAmbient = Vec3(0.3f, 0.28f, 0.24f) * daylight;
  return l;
}

// At the far plane, behind the depth the opaque pass wrote.
void SceneRenderer::drawSky(const Mat4& viewProj, const WorldLight& light, bool graded) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  m_skyProgram.use();
  glUniformMatrix4fv(m_skyProgram.uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProj)));
  glUniform3fv(m_skyProgram.uniform("uZenith"), 1, glm::value_ptr(light.zenith));
  glUniform3fv(m_skyProgram.uniform("uHorizon"), 1, glm::value_ptr(light.horizon));
  glUniform3fv(m_skyProgram.uniform("uSunDirection"), 1, glm::value_ptr(light.direction));
  glUniform3fv(m_skyProgram.uniform("uSunColor"), 1, glm::value_ptr(light.color));
  glUniform1f(m_skyProgram.uniform("uGrade"), graded ? 1.0f : 0.0f);
  glBindVertexArray(m_skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  ++m_stats.drawCalls;
}

void SceneRenderer::drawTexts(const RenderFrame& frame, const RenderCamera& cam, const Mat4& viewProj) {
  if (frame.texts.empty()) return;
  glDisable(GL_CULL_FACE);
  m_sprites.begin(viewProj);
  constexpr int kBakeSize = 48;
  for (const RenderTextDraw& t : frame.texts) {
    if (!seenBy(cam, t.layer)) continue;
    const TextLayout layout = m_font.layout(t.text, kBakeSize);
    if (layout.quads.empty()) continue;
    // A font pixel is a tenth of a unit at character size 1, as text meshes measure.
    const float size = t.fontSize > 0 ? static_cast<float>(t.fontSize) : 13.0f;
    const float k = t.characterSize * 0.1f * size / kBakeSize;
    const Vec2 topLeft = TextMetrics::anchoredTopLeft(t.anchor, layout.size);
    for (const GlyphQuad& q : layout.quads) {
      const Vec2 a = topLeft + q.min, b = topLeft + q.max;
      const Vec3 c[4] = {Vec3(t.world * Vec4(a.x * k, a.y * k, 0, 1)), Vec3(t.world * Vec4(b.x * k, a.y * k, 0, 1)),
                         Vec3(t.world * Vec4(b.x * k, b.y * k, 0, 1)), Vec3(t.world * Vec4(a.x * k, b.y * k, 0, 1))};
      m_sprites.quad(layout.texture, c, q.uvMin, q.uvMax, t.color);
    }
  }
  m_sprites.flush();
  m_stats.drawCalls += m_sprites.drawCalls();
}

}  // namespace rl
