/*
 * Gathers the enabled cameras, lights, renderers and texts into one RenderFrame per render() call.
 * Renderers are kept in slots that remember their object, transform and mesh name, and each
 * renderer holds the index of its slot. Removing one only empties its slot, so compactSlots() has
 * to run before render() walks them. Frame entries are reused from the last frame and may have
 * belonged to another object, so whatever is read from an entry has to be written anew.
 */
#include "engine/render/render_service.h"

#include <algorithm>
#include <limits>

#include "engine/render/builtin_meshes.h"
#include "platform/physics/terrain_collider.h"

namespace rl {

Camera* RenderService::mainCamera() const {
  // The stored counters start at the highest uint64_t while m_cameraChanges starts at 0, so the
  // first call searches. "No main camera" is kept as an answer as well.
  if (m_mainCameraChanges == m_cameraChanges && m_mainTagChanges == GameObject::tagChanges()) return m_main.get();
  m_mainCameraChanges = m_cameraChanges;
  m_mainTagChanges = GameObject::tagChanges();
  m_main = nullptr;
  // With several tagged cameras the first in the list is taken.
  for (Camera* c : m_cameras)
    if (c->gameObject().compareTag("MainCamera")) {
      m_main = c;
      break;
    }
  return m_main.get();
}

// The first request for a name creates the material; later ones get a handle to the same one.
// sceneUnloaded() does not empty this table, so shared materials carry over to the next scene.
Material RenderService::sharedMaterial(std::string_view name) {
  const std::string key(name);
  auto it = m_materials.find(key);
  if (it == m_materials.end()) it = m_materials.emplace(key, Material::create(key)).first;
  return it->second;
}

void RenderService::render() {
  m_lights.compact();
  m_cameras.compact();
  m_texts.compact();
  m_effects.compact();
  // Written over last frame's entries, so their path and text strings keep their storage.
  const Camera* mainCam = mainCamera();
  // Counts the entries written. With five left from last frame and three cameras now, three are
  // overwritten and the resize after the loop drops the other two.
  size_t n = 0;
  for (Camera* c : m_cameras) {
    if (n == m_frame.cameras.size()) m_frame.cameras.emplace_back();
    RenderCamera& rc = m_frame.cameras[n++];
    c->gameObject().pathInto(rc.objectPath);
    rc.world = c->gameObject().transform().localToWorldMatrix();
    rc.backgroundColor = c->backgroundColor();
    rc.orthographic = c->orthographic();
    rc.orthographicSize = c->orthographicSize(), rc.fieldOfView = c->fieldOfView();
    rc.nearClip = c->nearClip(), rc.farClip = c->farClip(), rc.depth = c->depth();
    rc.cullingMask = c->cullingMask();
    rc.main = c == mainCam;
    // Cleared because the loop below only adds flags; an effect switched off would otherwise stay
    // on from the last frame.
    rc.lightShafts = rc.colorGrading = false;
    for (ImageEffect* e : m_effects)
      if (&e->gameObject() == &c->gameObject() && e->shows()) {
        rc.lightShafts |= e->isLightShafts();
        rc.colorGrading |= e->isColorGrading();
      }
  }
  m_frame.cameras.resize(n);
  // Stable, so cameras of equal depth keep their order in the list.
  std::stable_sort(m_frame.cameras.begin(), m_frame.cameras.end(),
                   [](const RenderCamera& a, const RenderCamera& b) { return a.depth < b.depth; });
  n = 0;
  for (Light* l : m_lights) {
    if (n == m_frame.lights.size()) m_frame.lights.emplace_back();
    RenderLight& rl = m_frame.lights[n++];
    l->gameObject().pathInto(rl.objectPath);
    rl.world = l->gameObject().transform().localToWorldMatrix();
    rl.intensity = l->intensity();
    rl.color = l->color();
  }
  m_frame.lights.resize(n);
  // Has to come before findMesh() and fill(), which would meet the null renderers and stale
  // objects of emptied slots.
  compactSlots();
  if (m_meshChanges != MeshFilter::changes() + DrawnSpin::changes()) {
    m_meshChanges = MeshFilter::changes() + DrawnSpin::changes();
    // The counters do not say which object changed, so the lookup is repeated for all slots.
    for (Slot& slot : m_renderers) findMesh(slot);
  }
  m_gameSeconds = World::current().time().time;
  // NaN is unequal to everything, so the first spin of the frame is worked out afresh even if its
  // rate is the one seen last in the previous frame.
  m_spinRate = std::numeric_limits<float>::quiet_NaN();
  m_frame.draws.resize(m_renderers.size());
  // Renderers and transforms lie all over the heap: their loads are started a few slots ahead.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < m_renderers.size(); ++i) {
    if (i + kAhead < m_renderers.size()) {
      const Slot& next = m_renderers[i + kAhead];
      __builtin_prefetch(next.renderer);
      __builtin_prefetch(next.object);
      __builtin_prefetch(next.transform);
    }
    fill(m_renderers[i], m_frame.draws[i]);
  }
  n = 0;
  for (TextMesh* t : m_texts) {
    if (n == m_frame.texts.size()) m_frame.texts.emplace_back();
    RenderTextDraw& rt = m_frame.texts[n++];
    t->gameObject().pathInto(rt.objectPath);
    rt.text = t->text();
    rt.world = t->gameObject().transform().localToWorldMatrix();
    rt.color = t->color();
    rt.fontSize = t->fontSize();
    rt.characterSize = t->characterSize();
    rt.anchor = t->anchor();
    rt.layer = t->gameObject().layer();
  }
  m_frame.texts.resize(n);
}

void RenderService::add(Renderer& r) {
  // A slot index below 0 means "not listed"; adding a listed renderer again does nothing.
  if (r.m_drawSlot >= 0) return;
  r.m_drawSlot = static_cast<int>(m_renderers.size());
  Slot slot;
  slot.renderer = &r;
  slot.object = &r.gameObject();
  slot.transform = &r.gameObject().transform();
  findMesh(slot);
  m_renderers.push_back(slot);
}

void RenderService::findMesh(Slot& slot) {
  const MeshFilter* f = slot.object->getComponent<MeshFilter>();
  // A view into the filter's mesh name, not a copy, which is why render() looks again after a
  // change of meshes.
  slot.mesh = f ? std::string_view(f->sharedMesh().name()) : std::string_view();
  slot.terrainMesh = slot.mesh == kTerrainMesh;
  slot.spin = slot.object->getComponent<DrawnSpin>();
}

void RenderService::remove(Renderer& r) {
  if (r.m_drawSlot < 0) return;
  // Leaves a hole so that the other indices still hold. Of slots 0 to 4 with 2 removed, 3 and 4
  // stay in place until compactSlots() renumbers them 2 and 3.
  m_renderers[static_cast<size_t>(r.m_drawSlot)].renderer = nullptr;
  r.m_drawSlot = -1;
  m_holes = true;
}

void RenderService::compactSlots() {
  if (!m_holes) return;
  m_holes = false;
  std::erase_if(m_renderers, [](const Slot& s) { return s.renderer == nullptr; });
  for (size_t i = 0; i < m_renderers.size(); ++i) m_renderers[i].renderer->m_drawSlot = static_cast<int>(i);
}

// Everything but the object's matrix and material is what the slot keeps;
// the matrix is the transform's cached one unless it moved.
void RenderService::fill(Slot& slot, RenderDraw& d) {
  Renderer& r = *slot.renderer;
  GameObject& go = *slot.object;
  d.object = go.id();
  d.gameObject = &go;
  d.mesh = slot.mesh;
  d.world = slot.transform->localToWorldMatrix();
  d.layer = go.layer();
  const Material& m = r.sharedMaterial();
  // Also a view: it points into the material's own name.
  d.material = m.name();
  d.color = m.color();
  const Texture& texture = m.mainTexture();
  d.texture = texture ? &texture : nullptr;
  d.textureOffset = m.mainTextureOffset();
  d.castShadows = r.castShadows();
  // Zero turns off a spin left in this reused entry; the old axis then has no effect.
  d.spinDegrees = 0;
  if (const DrawnSpin* spin = slot.spin.get(); spin && spin->enabled()) {
    // Spins of one rate (every traffic wheel) share the frame's turn.
    if (spin->degreesPerSecond != m_spinRate) {
      m_spinRate = spin->degreesPerSecond;
      m_spinDegrees = spin->degreesAt(m_gameSeconds);
    }
    d.spinAxis = spin->axis;
    d.spinDegrees = m_spinDegrees;
  }
  d.terrain = nullptr;
  if (slot.terrainMesh) {
    TerrainCollider* t = slot.terrain.get();
    // While the slot has no collider the object is asked again each frame, so one added after its
    // renderer is still found.
    if (!t && (t = go.getComponent<TerrainCollider>())) slot.terrain = t;
    d.terrain = t;
  }
}

void RenderService::sceneUnloaded() {
  // Done while the slots still point at their renderers: a remove() that comes later then sees -1
  // and returns instead of indexing the emptied list.
  for (Slot& s : m_renderers)
    if (s.renderer) s.renderer->m_drawSlot = -1;
  m_holes = false;
  m_renderers.clear();
  m_lights.clear();
  m_cameras.clear();
  // The list was cleared without remove(), so the change is counted here to make mainCamera()
  // search again.
  ++m_cameraChanges;
  m_texts.clear();
  m_effects.clear();
  // The draws hold pointers and views into the objects of the scene that is going away.
  m_frame = RenderFrame{};
}

}  // namespace rl
