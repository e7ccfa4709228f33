// Draws the 3D part of a frame: every camera in depth order with its
// background, culling mask and projection; the renderers batched into one
// instanced draw per mesh and picture; one directional light plus ambient,
// fog, blob shadows under the renderers that cast one and 3D texts, as the
// quality allows.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backends/desktop/gl_program.h"
#include "backends/desktop/gpu_mesh.h"
#include "backends/desktop/ground_detail.h"
#include "backends/desktop/light_shafts.h"
#include "backends/desktop/render_quality.h"
#include "backends/desktop/world_programs.h"
#include "engine/render/render_service.h"

namespace rl {

class TextureCache;
class FontAtlas;
class SpriteBatch;

class SceneRenderer {
 public:
  SceneRenderer(TextureCache& textures, FontAtlas& font, SpriteBatch& sprites,
                std::function<void(const std::string&)> log);
  ~SceneRenderer();
  // Empty when the shaders built; else the compiler's message.
  const std::string& error() const { return m_error; }

  void draw(const RenderFrame& frame, int width, int height, const RenderQuality& quality);

  struct Stats {
    int drawCalls = 0;
    int instances = 0;
    long triangles = 0;
  };
  const Stats& stats() const { return m_stats; }

 private:
  struct Group {
    const GpuMesh* mesh = nullptr;
    GLuint texture = 0;
    std::vector<MeshInstance> instances;
    // Drawn in this order: what stands on the ground (0), tracks and slabs (1), the terrain
    // (2), so the costly ground shading is never spent on pixels something in front covers.
    int order = 0;
    // A mesh in parts drawn once: the index runs of the parts in view (first, count). Empty: whole.
    std::vector<std::pair<uint32_t, uint32_t>> runs;
  };
  struct Transparent {
    const GpuMesh* mesh;
    GLuint texture;
    MeshInstance instance;
    float distance;
  };
  struct TerrainEntry {
    const void* source = nullptr;
    size_t samples = 0;
    float first = 0, last = 0;
    std::unique_ptr<GpuMesh> mesh;
  };

  // The light of the frame: the sun (the first light), the sky's colours from the camera's
  // background, dimmed with the sun's intensity.
  struct WorldLight {
    Vec3 direction{0.3f, -1, 0.4f}, color{0};
    Vec3 zenith{0}, horizon{0}, skyAmbient{0}, groundAmbient{0};
  };
  WorldLight worldLight(const RenderFrame& frame, Color background) const;
  void drawSky(const Mat4& viewProj, const WorldLight& light, bool graded);
  const GpuMesh* meshFor(const RenderDraw& d);
  const GpuMesh* terrainFor(const RenderDraw& d);
  // One camera's part of the frame, in its phases: gather, upload, uniforms, passes.
  void drawCamera(const RenderFrame& frame, const RenderCamera& cam, bool first, int width, int height,
                  const RenderQuality& quality);
  struct CameraView;
  struct UploadRanges {
    size_t shadowStart = 0, transparentStart = 0;
  };
  static CameraView viewOf(const RenderCamera& cam, int width, int height, const RenderQuality& quality);
  void gather(const RenderFrame& frame, const RenderCamera& cam, const CameraView& view, const RenderQuality& quality);
  void addShadow(const RenderDraw& d, const GpuMesh& mesh, float scale);
  UploadRanges upload();
  void setUniforms(const RenderFrame& frame, const RenderCamera& cam, const CameraView& view,
                   const RenderQuality& quality);
  void drawOpaque();
  void drawBlended(const UploadRanges& ranges);
  void drawTexts(const RenderFrame& frame, const RenderCamera& cam, const Mat4& viewProj);
  void warnOnce(const std::string& key, const std::string& line);

  TextureCache& m_textures;
  FontAtlas& m_font;
  SpriteBatch& m_sprites;
  std::function<void(const std::string&)> m_log;
  WorldPrograms m_programs;
  GroundDetail m_groundDetail;
  GlProgram m_skyProgram;
  GLuint m_skyVao = 0;
  LightShafts m_shafts;
  std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
  std::string m_error;
  GLuint m_instanceBuffer = 0;
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> m_meshes;
  std::unordered_map<std::string, TerrainEntry> m_terrains;
  std::unique_ptr<GpuMesh> m_shadowQuad;
  std::unordered_map<std::string, bool> m_warned;
  // Reused from frame to frame so batching allocates nothing in the steady state.
  std::vector<Group> m_groups;
  struct GroupKeyHash {
    size_t operator()(const std::pair<const GpuMesh*, GLuint>& k) const {
      return std::hash<const void*>()(k.first) * 31u + k.second;
    }
  };
  std::unordered_map<std::pair<const GpuMesh*, GLuint>, size_t, GroupKeyHash> m_groupIndex;
  bool m_groupsOrdered = true;
  void orderGroups();
  std::vector<Transparent> m_transparent;
  std::vector<MeshInstance> m_shadows;
  std::vector<MeshInstance> m_upload;
  Stats m_stats;
};

}  // namespace rl
