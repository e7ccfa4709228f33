// The 3D look of the running world: keeps the enabled renderers, lights,
// cameras and 3D texts, the shared materials by name, and after each frame a
// draw list a renderer can consume and tests can read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/live_list.h"
#include "engine/world.h"
#include "platform/render.h"

namespace rl {
class TerrainCollider;
}

namespace rl {

// One renderer's draw. The views and pointers are valid only during the
// render hooks of the frame that listed it.
struct RenderDraw {
  ObjectId object;  // the drawing object: a key for as long as it lives
  const GameObject* gameObject = nullptr;
  std::string_view mesh;  // empty: the object has no mesh filter
  Mat4 world{1.0f};
  int layer = 0;
  std::string_view material;
  Color color;
  const Texture* texture = nullptr;  // the material's main picture; null when it has none
  Vec2 textureOffset{0, 0};
  bool castShadows = false;
  // A turn of the mesh about its own axis, drawn after `world` (the object's DrawnSpin).
  Vec3 spinAxis{1, 0, 0};
  float spinDegrees = 0;
  // The height field of a "Terrain" mesh (the object's terrain collider).
  const TerrainCollider* terrain = nullptr;
  // For messages only: walks the parents.
  std::string objectPath() const { return gameObject ? gameObject->path() : std::string(); }
};

struct RenderTextDraw {
  std::string objectPath;
  std::string text;
  Mat4 world{1.0f};
  Color color;
  int fontSize = 0;  // 0: the font's own size
  float characterSize = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  int layer = 0;  // its object's layer: a camera draws it when its culling mask has the layer
};

struct RenderCamera {
  std::string objectPath;
  Mat4 world{1.0f};
  Color backgroundColor;
  bool orthographic = false;
  float orthographicSize = 5, fieldOfView = 60, nearClip = 0.3f, farClip = 1000, depth = 0;
  int32_t cullingMask = -1;
  bool main = false;
  // The image effects of the camera's object that show (ImageEffect).
  bool lightShafts = false;
  bool colorGrading = false;
};

struct RenderLight {
  std::string objectPath;
  Mat4 world{1.0f};
  float intensity = 1;
  Color color;
};

struct RenderFrame {
  std::vector<RenderCamera> cameras;  // in depth order
  std::vector<RenderLight> lights;
  std::vector<RenderDraw> draws;
  std::vector<RenderTextDraw> texts;
};

class RenderService final : public Service {
 public:
  void add(Renderer& r);
  void remove(Renderer& r);
  void add(Light& l) { m_lights.add(l); }
  void remove(Light& l) { m_lights.remove(l); }
  void add(Camera& c) {
    m_cameras.add(c);
    ++m_cameraChanges;
  }
  void remove(Camera& c) {
    m_cameras.remove(c);
    ++m_cameraChanges;
  }
  void add(TextMesh& t) { m_texts.add(t); }
  void remove(TextMesh& t) { m_texts.remove(t); }
  void add(ImageEffect& e) { m_effects.add(e); }
  void remove(ImageEffect& e) { m_effects.remove(e); }

  // The enabled camera tagged "MainCamera"; asked for by every traffic vehicle's engine sound
  // each frame, so the answer is kept until a camera comes or goes or a tag is set.
  Camera* mainCamera() const;
  Material sharedMaterial(std::string_view name);

  void render() override;
  void sceneUnloaded() override;
  // What was drawn in the last frame.
  const RenderFrame& frame() const { return m_frame; }

 private:
  // What the gather keeps of each enabled renderer between frames, in the
  // order they were enabled; a disabled one leaves a hole until the next gather.
  struct Slot {
    Renderer* renderer = nullptr;
    GameObject* object = nullptr;  // the renderer's object and transform, reached without a chain of loads
    Transform* transform = nullptr;
    std::string_view mesh;  // the mesh filter's mesh name, as of the last look (see MeshFilter::changes)
    bool terrainMesh = false;
    Ref<TerrainCollider> terrain;
    Ref<DrawnSpin> spin;
  };
  static void findMesh(Slot& slot);
  void compactSlots();
  void fill(Slot& slot, RenderDraw& d);

  std::vector<Slot> m_renderers;
  bool m_holes = false;
  uint64_t m_meshChanges = 0;  // MeshFilter::changes() + DrawnSpin::changes() when the slots' meshes were looked up
  double m_gameSeconds = 0;    // the frame's game time, which spins are drawn at
  float m_spinRate = 0, m_spinDegrees = 0;  // the last spin rate seen this frame, and its turn
  LiveList<Light> m_lights;
  LiveList<Camera> m_cameras;
  uint64_t m_cameraChanges = 0;
  mutable Ref<Camera> m_main;
  mutable uint64_t m_mainCameraChanges = ~uint64_t{0}, m_mainTagChanges = ~uint64_t{0};
  LiveList<TextMesh> m_texts;
  LiveList<ImageEffect> m_effects;
  std::unordered_map<std::string, Material> m_materials;
  RenderFrame m_frame;
};

}  // namespace rl
