#include "engine/render/render_service.h"

#include <algorithm>

#include "engine/render/builtin_meshes.h"
#include "platform/physics/terrain_collider.h"

namespace rl {

Camera* RenderService::mainCamera() const {
  for (Camera* c : m_cameras)
    if (c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

Material RenderService::sharedMaterial(std::string_view name) {
  const std::string key(name);
  auto it = m_materials.find(key);
  if (it == m_materials.end()) it = m_materials.emplace(key, Material::create(key)).first;
  return it->second;
}

void RenderService::render() {
  m_frame.cameras.clear();
  m_frame.lights.clear();
  m_frame.texts.clear();
  const Camera* mainCam = mainCamera();
  for (Camera* c : m_cameras) {
    m_frame.cameras.push_back({c->gameObject().path(), c->gameObject().transform().localToWorldMatrix(),
                               c->backgroundColor(), c->orthographic(), c->orthographicSize(), c->fieldOfView(),
                               c->nearClip(), c->farClip(), c->depth(), c->cullingMask(), c == mainCam});
  }
  std::stable_sort(m_frame.cameras.begin(), m_frame.cameras.end(),
                   [](const RenderCamera& a, const RenderCamera& b) { return a.depth < b.depth; });
  for (Light* l : m_lights)
    m_frame.lights.push_back(
        {l->gameObject().path(), l->gameObject().transform().localToWorldMatrix(), l->intensity(), l->color()});
  // The draws are rewritten in place: their strings keep their storage from frame to frame.
  m_frame.draws.resize(m_renderers.size());
  for (size_t i = 0; i < m_renderers.size(); ++i) {
    Renderer* r = m_renderers[i];
    RenderDraw& d = m_frame.draws[i];
    GameObject& go = r->gameObject();
    go.pathInto(d.objectPath);
    if (auto* f = go.getComponent<MeshFilter>()) d.mesh = f->sharedMesh().name();
    else d.mesh.clear();
    d.world = go.transform().localToWorldMatrix();
    d.layer = go.layer();
    const Material& m = r->sharedMaterial();
    d.material = m.name();
    d.color = m.color();
    d.texture = m.mainTexture();
    d.textureOffset = m.mainTextureOffset();
    d.castShadows = r->castShadows();
    d.terrain = d.mesh == kTerrainMesh ? go.getComponent<TerrainCollider>() : nullptr;
  }
  for (TextMesh* t : m_texts) {
    m_frame.texts.push_back({t->gameObject().path(), t->text(), t->gameObject().transform().localToWorldMatrix(),
                             t->color(), t->fontSize(), t->characterSize(), t->anchor()});
  }
}

void RenderService::sceneUnloaded() {
  m_renderers.clear();
  m_lights.clear();
  m_cameras.clear();
  m_texts.clear();
  m_frame = RenderFrame{};
}

}  // namespace rl
