// Scene loading, templates and instantiation.
#include <algorithm>
#include "engine/asset_name.h"

#include "engine/scene_loader.h"
#include "engine/world.h"
#include "platform/prefs.h"

namespace rl {

void World::linkParent(Transform& child, Transform* parent) {
  if (child.m_parent == parent) return;
  if (Transform* old = child.m_parent) {
    auto& sib = old->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), &child), sib.end());
  }
  child.m_parent = parent;
  if (parent) parent->m_children.push_back(&child);
  child.markMoved();
}

void World::adopt(std::vector<std::unique_ptr<GameObject>>& objects) {
  for (auto& o : objects) {
    o->m_storeIndex = m_objects.size();
    m_objects.push_back(std::move(o));
  }
  objects.clear();
}

// Frees objects that never woke up (a refused file), children first.
void World::discard(std::vector<std::unique_ptr<GameObject>>& store, size_t from) {
  while (store.size() > from) {
    auto& o = store.back();
    while (!o->m_components.empty()) o->m_components.pop_back();
    store.pop_back();
  }
}

Status World::loadSceneInternal(const std::string& name) {
  std::string source;
  const FileRead file = sceneText(name, source);
  const std::optional<std::string>& text = file.bytes;
  if (!text) {
    std::string err = !hasScene(name) ? "scene '" + name + "' is not in the build"
                      : file.missing  ? "scene '" + name + "': cannot read " + source
                                      : "scene '" + name + "': cannot read " + source + ": it " + file.problem;
    m_log.write("[error] " + err);
    return Status::failure(err);
  }
  m_staging.clear();
  m_stagingActive = true;
  std::vector<GameObject*> roots;
  Status built;
  {
    SceneLoader loader(*this, source, false);
    built = loader.build(*text, roots);
  }
  m_stagingActive = false;
  if (!built) {
    discard(m_staging, 0);
    m_log.write("[error] " + built.error());
    return built;
  }
  unloadScene();
  adopt(m_staging);
  m_activeScene = name;
  m_log.write("[engine] scene " + name);
  activateNew(roots);
  // Work the services would do on the first frame (physics shapes) happens here, inside the load.
  for (auto& s : m_services) s->sceneLoaded();
  Prefs::foldJournal();
  return {};
}

void World::markActive(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& order) {
  go.m_activeInHierarchy = parentActive && go.m_activeSelf && !go.m_isTemplate && !go.m_destroyed;
  if (go.m_activeInHierarchy) {
    go.m_transform->notePlace();
    order.emplace_back(&go);
  }
  for (Transform* k : go.m_transform->children()) markActive(k->gameObject(), go.m_activeInHierarchy, order);
}

// Every object of a new tree is active before the first hook runs, so an
// awake or onEnable finds any object of the scene by tag or name, wherever
// it stands in the file. Hooks then run object by object in file order.
void World::activateNew(const std::vector<GameObject*>& roots) {
  std::vector<Ref<GameObject>> order;
  for (GameObject* r : roots) {
    GameObject* parent = r->parentObject();
    markActive(*r, parent ? parent->m_activeInHierarchy : true, order);
  }
  for (auto& ref : order) {
    GameObject* go = ref.get();
    for (size_t i = 0; go && go->m_activeInHierarchy && i < go->m_components.size(); ++i) {
      Component& c = *go->m_components[i];
      if (!c.m_awoken) {
        c.m_awoken = true;
        guarded(c, "awake", [&] { c.awake(); });
      }
      if (go->m_activeInHierarchy && c.m_enabled && !c.m_live && !c.m_destroyed) goLive(c);
    }
  }
}

GameObject* World::loadTemplate(std::string_view nameView, bool logMissing) {
  const std::string name(nameView);
  if (auto it = m_templates.find(name); it != m_templates.end()) return it->second;
  std::optional<std::string> text;
  std::string source = "template '" + name + "'";
  if (auto it = m_templateSources.find(name); it != m_templateSources.end()) {
    text = it->second;
  } else if (isPlainAssetName(name)) {
    // Names come from data; only plain names map to files of the template folder.
    source = "templates/" + name + ".json";
    FileRead file = readAsset(source, file_caps::kTemplate);
    if (!file.bytes && !file.missing) {
      m_log.write("[error] " + refusedFileText(source, file));
      return nullptr;
    }
    text = std::move(file.bytes);
  } else if (name.find('\0') != std::string::npos) {
    // The file system would read the name cut short at the NUL: some other template.
    m_log.write("[error] template '" + name + "': a name with a NUL byte in it is refused");
    return nullptr;
  }
  if (!text) {
    if (logMissing) m_log.write("[error] template '" + name + "' does not exist");
    return nullptr;
  }
  if (std::find(m_templatesLoading.begin(), m_templatesLoading.end(), name) != m_templatesLoading.end()) {
    m_log.write("[error] " + source + ": contains itself");
    return nullptr;
  }
  m_templatesLoading.push_back(name);
  const size_t mark = m_templateObjects.size();
  std::vector<GameObject*> roots;
  Status built;
  {
    SceneLoader loader(*this, source, true);
    built = loader.build(*text, roots);
  }
  m_templatesLoading.pop_back();
  if (built && roots.size() != 1) built = Status::failure(source + ": a template must have exactly one root object");
  if (!built) {
    // Templates first read inside this one go with its objects; they are read again when named.
    for (auto it = m_templates.begin(); it != m_templates.end();)
      it = it->second->m_storeIndex >= mark ? m_templates.erase(it) : std::next(it);
    discard(m_templateObjects, mark);
    m_log.write("[error] " + built.error());
    return nullptr;
  }
  m_templates[name] = roots[0];
  return roots[0];
}

GameObject* World::instantiate(const GameObject& original, const Vec3* position, const Quat* rotation,
                               Transform* parent) {
  GameObject* copy = cloneTree(*this, original, nullptr, false);
  if (parent) linkParent(copy->transform(), parent);
  if (position) copy->transform().setPosition(*position);
  if (rotation) copy->transform().setRotation(*rotation);
  activateNew({copy});
  return copy;
}

}  // namespace rl
