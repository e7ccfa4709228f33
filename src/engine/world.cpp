/*
 * Runs the game world: it owns the objects, brings their components to life, calls their hooks in
 * a fixed order each frame, and takes objects and scenes down again. A component goes from awake
 * to onEnable, waits in the start queue, and joins the per-hook lists once started. Objects and
 * components remember their index in the stores and lists, so removal empties a slot and a later
 * compaction closes the gaps and renumbers. Destroy and load requests made during a frame are
 * queued and carried out near its end, after the hooks have run.
 */
#include "engine/world.h"

#include "engine/file_text.h"
#include "platform/prefs.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace rl {

World* World::s_current = nullptr;

// The world makes itself current first, so the services installed at the end can already reach it
// through current().
World::World(WorldConfig config) : m_config(std::move(config)) {
  s_current = this;
  if (m_config.echoLog) m_log.setListener([](const std::string& l) { std::printf("%s\n", l.c_str()); });
  namespace fs = std::filesystem;
  if (!m_config.assetRoot.empty()) {
    std::error_code ec;
    fs::path scenes = fs::path(m_config.assetRoot) / "scenes";
    if (fs::is_directory(scenes, ec))
      for (auto& e : fs::directory_iterator(scenes, ec))
        if (e.path().extension() == ".json") addSceneFile(e.path().stem().string(), e.path().string());
  }
  installDefaultServices(*this);
}

// Services outlive the scene, because hooks that run during the unload still look them up, as
// TweenAnimation::onDisable does.
World::~World() {
  unloadScene();
  m_services.clear();
  m_serviceSlots.clear();
  m_templates.clear();
  // Templates never woke up: free them without hooks, children first.
  for (auto it = m_templateObjects.rbegin(); it != m_templateObjects.rend(); ++it) it->reset();
  m_templateObjects.clear();
  // A world built after this one has taken the place of current and keeps it.
  if (s_current == this) s_current = nullptr;
}

// Needs a living world, as the pointer is followed unchecked; currentOrNull is for callers that
// may run without one.
World& World::current() { return *s_current; }

size_t World::nextServiceSlot() {
  // One counter serves the whole process, so a slot number means the same in every world, and no
  // two calls get the same one.
  static std::atomic<size_t> next{0};
  return next++;
}
World* World::currentOrNull() { return s_current; }

// Levels run from 0 to 5; a request for 9 gives 5.
void World::setQualityLevel(int level) { m_quality = std::clamp(level, 0, 5); }

void World::setRenderScale(float scale) {
  // NaN would pass through clamp unchanged, so a scale that is not finite becomes full scale
  // instead.
  m_renderScale = std::isfinite(scale) ? std::clamp(scale, kSmallestRenderScale, 1.0f) : 1.0f;
}

// ---- objects ---------------------------------------------------------------

GameObject* World::newObject(std::string name, bool isTemplate) {
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  go->m_isTemplate = isTemplate;
  GameObject* raw = go.get();
  // Templates, objects being staged and live objects have separate stores, and m_storeIndex counts
  // within the object's own. Whoever moves an object to another store or slot has to set the index
  // again.
  auto& store = isTemplate ? m_templateObjects : (m_stagingActive ? m_staging : m_objects);
  raw->m_storeIndex = store.size();
  store.push_back(std::move(go));
  return raw;
}

GameObject* World::createObject(std::string name, Transform* parent) {
  GameObject* go = newObject(std::move(name), false);
  go->m_activeSelf = true;
  // The parent is linked before activation is worked out, so an object made under a hidden parent
  // starts hidden.
  if (parent) {
    go->m_transform->m_parent = parent;
    parent->m_children.push_back(go->m_transform);
  }
  refreshActivation(*go);
  // Made by code, it is placed by the code that goes on to set it up: its place is noted when
  // something first asks for it (a screen element coming up).
  go->m_transform->m_placed = false;
  return go;
}

// Closes the gaps destroyNow leaves in the store. With A, empty, B, the third slot moves to the
// second, B's index becomes 1 and the size 2. The order of the objects is kept, which decides what
// find returns first.
void World::compactObjects() {
  if (!m_objectsDirty) return;
  m_objectsDirty = false;
  size_t w = 0;
  for (size_t r = 0; r < m_objects.size(); ++r) {
    if (!m_objects[r]) continue;
    m_objects[r]->m_storeIndex = w;
    if (w != r) m_objects[w] = std::move(m_objects[r]);
    ++w;
  }
  m_objects.resize(w);
}

size_t World::objectCount() const {
  size_t n = 0;
  forEachObject([&](const GameObject&) { ++n; });
  return n;
}

// Gives the first match in store order. Hidden objects and those still in the staging store are
// not found.
GameObject* World::find(std::string_view name) const {
  for (auto& o : m_objects)
    if (o && !o->m_destroyed && o->m_activeInHierarchy && o->m_name == name) return o.get();
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (auto& o : m_objects)
    if (o && !o->m_destroyed && o->m_activeInHierarchy && o->m_tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : m_objects)
    if (o && !o->m_destroyed && o->m_activeInHierarchy && o->m_tag == tag) out.push_back(o.get());
  return out;
}

Component* World::attach(GameObject& go, std::unique_ptr<Component> c, const std::type_info& type) {
  c->m_gameObject = &go;
  // A component that already has its class keeps it; otherwise the class is looked up by the C++
  // type.
  if (!c->m_class) c->m_class = ClassRegistry::get().find(std::type_index(type));
  Component* raw = c.get();
  go.m_components.push_back(std::move(c));
  // On a hidden object nothing runs yet: activateTree calls awake when the object is first shown.
  if (go.m_activeInHierarchy) {
    raw->m_awoken = true;
    guarded(*raw, "awake", [&] { raw->awake(); });
    // Checked again after awake, which may have disabled the component or hidden its object.
    if (raw->m_enabled && go.m_activeInHierarchy && !raw->m_destroyed) goLive(*raw);
  }
  return raw;
}

// ---- activation --------------------------------------------------------------

void World::refreshActivation(GameObject& go) {
  // A root has no parent to ask and counts as being under an active one, unless it is a template.
  GameObject* parent = go.parentObject();
  activateTree(go, parent ? parent->m_activeInHierarchy : !go.m_isTemplate);
}

// Goes parent first and passes over children that are switched off themselves, as they do not come
// up with this tree.
void World::notePlaces(GameObject& go) {
  go.m_transform->notePlace();
  for (Transform* k : go.m_transform->children())
    if (k->gameObject().m_activeSelf) notePlaces(k->gameObject());
}

// Carries a change of activity down the tree, parent before children. An object whose state stays
// the same runs no hooks, but its children are still visited, since theirs may differ.
void World::activateTree(GameObject& go, bool parentActive) {
  const bool now = parentActive && go.m_activeSelf && !go.m_isTemplate && !go.m_destroyed;
  if (now != go.m_activeInHierarchy) {
    go.m_activeInHierarchy = now;
    if (now) {
      // Before any hook of the tree runs: a parent's hide step must not move its children's places.
      notePlaces(go);
      // Walked by index with the size read anew, since a hook may add components. One added here
      // has been through attach and is already awake, so it is not woken twice.
      for (size_t i = 0; i < go.m_components.size(); ++i) {
        Component& c = *go.m_components[i];
        if (!c.m_awoken) {
          c.m_awoken = true;
          guarded(c, "awake", [&] { c.awake(); });
        }
        if (!go.m_activeInHierarchy) return;  // a hook hid the object again
        if (c.m_enabled && !c.m_live && !c.m_destroyed) goLive(c);
        if (!go.m_activeInHierarchy) return;
      }
    } else {
      cancelOwnedBy(go);
      for (size_t i = 0; i < go.m_components.size(); ++i) {
        Component& c = *go.m_components[i];
        if (c.m_live) goDead(c);
        if (go.m_activeInHierarchy) return;  // a hook showed the object again
      }
    }
  }
  // Hooks may reparent or destroy children: walk a copy.
  std::vector<Transform*> kids = go.m_transform->children();
  // A child that a hook gave to another parent is skipped, because its activity no longer follows
  // from this object.
  for (Transform* k : kids)
    if (k->m_parent == go.m_transform) activateTree(k->gameObject(), go.m_activeInHierarchy);
}

// While the object is hidden the flag alone changes; activateTree reads it when the object is
// shown.
void World::componentEnabledChanged(Component& c) {
  GameObject& go = *c.m_gameObject;
  if (!go.m_activeInHierarchy || c.m_destroyed) return;
  if (c.m_enabled && !c.m_live) goLive(c);
  else if (!c.m_enabled && c.m_live) goDead(c);
}

// Puts the component where the frame will find it before calling onEnable, so that if the hook
// disables it again, goDead finds the entry and takes it out.
void World::goLive(Component& c) {
  c.m_live = true;
  // start runs once: a component enabled for a second time goes straight back to its lists.
  if (c.m_started) addToLists(c);
  else {
    c.m_startSlot = static_cast<int32_t>(m_pendingStart.size());
    m_pendingStart.push_back(&c);
  }
  guarded(c, "onEnable", [&] { c.onEnable(); });
}

void World::goDead(Component& c) {
  c.m_live = false;
  removeFromLists(c);
  if (c.m_startSlot >= 0) {
    // The entry is emptied, not erased, so runStarts can be walking the queue and the other start
    // slots stay right.
    m_pendingStart[static_cast<size_t>(c.m_startSlot)] = nullptr;
    c.m_startSlot = -1;
  }
  guarded(c, "onDisable", [&] { c.onDisable(); });
}

void World::addToLists(Component& c) {
  // Position k here is also the list's index in m_lists, so the order has to agree with the kList
  // constants passed to runList.
  static constexpr uint8_t bits[4] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate,
                                      Component::kGUI};
  for (int k = 0; k < 4; ++k) {
    // A component can come here twice: if start() disables and enables it, goLive adds it and
    // runStarts asks again. The slot check keeps it from being called twice a frame.
    if (!(c.m_hooks & bits[k]) || c.m_listSlot[k] >= 0) continue;
    c.m_listSlot[k] = static_cast<int32_t>(m_lists[k].size());
    m_lists[k].push_back(&c);
  }
}

void World::removeFromLists(Component& c) {
  for (int k = 0; k < 4; ++k) {
    if (c.m_listSlot[k] < 0) continue;
    // Only emptied, as a runList further up may be walking this list by index.
    m_lists[k][static_cast<size_t>(c.m_listSlot[k])] = nullptr;
    c.m_listSlot[k] = -1;
    m_listsDirty = true;
  }
}

void World::compactLists() {
  // Moving entries during a pass would make it skip or repeat components. The dirty mark stays
  // set, so the outermost runList does the work when it is through.
  if (!m_listsDirty || m_iterating) return;
  m_listsDirty = false;
  for (int k = 0; k < 4; ++k) {
    auto& list = m_lists[k];
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
      Component* c = list[r];
      if (!c) continue;
      c->m_listSlot[k] = static_cast<int32_t>(w);
      list[w++] = c;
    }
    list.resize(w);
  }
}

// The line reads like "[error] Door.update on 'Hall' failed", with ": " and the reason after it
// when there is one. isHookFailure recognises this wording, so change both together.
void World::reportHookFailure(Component& c, const char* hook, const char* what) {
  std::string line = std::string("[error] ") + (c.m_class ? c.m_class->name : "component") + "." + hook + " on '" +
                     c.m_gameObject->path() + "' failed";
  if (what) line += std::string(": ") + what;
  m_log.write(std::move(line));
}

bool World::isHookFailure(const std::string& line) {
  if (line.rfind("[error] ", 0) != 0) return false;
  const std::string_view tail = "' failed";
  // Covers both forms: a reason after "failed: ", or a line that ends with "failed".
  return line.find("' failed: ") != std::string::npos ||
         (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0);
}

template <class F>
void World::runList(int kind, uint8_t bit, F&& call) {
  auto& list = m_lists[kind];
  ++m_iterating;
  // The length is taken once, so components that join during the pass are first called in the next
  // one.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    call(c);
    // The slot is read from the component and not taken to be i, because the call may have removed
    // it and added it again further back.
    if (!(c->m_hooks & bit) && c->m_listSlot[kind] >= 0) {
      // The class does not have this hook: stop calling it.
      list[static_cast<size_t>(c->m_listSlot[kind])] = nullptr;
      c->m_listSlot[kind] = -1;
      m_listsDirty = true;
    }
  }
  --m_iterating;
  compactLists();
}

void World::runStarts() {
  // Starting may enable more components; they start in this same pass.
  for (size_t i = 0; i < m_pendingStart.size(); ++i) {
    Component* c = m_pendingStart[i];
    // Empty when goDead took the component out before its turn.
    if (!c) continue;
    m_pendingStart[i] = nullptr;
    c->m_startSlot = -1;
    // Marked ahead of the hook: if start() disables and enables the component, goLive then puts it
    // in the lists instead of queueing a second start.
    c->m_started = true;
    guarded(*c, "start", [&] { c->start(); });
    // start() may have left it disabled.
    if (c->m_live) addToLists(*c);
  }
  m_pendingStart.clear();
}

// ---- the frame ---------------------------------------------------------------

void World::step(float dt) {
  if (dt < 0) dt = 0;
  // Counted up first, so what is made during this step carries its number; the tween service uses
  // that to leave a new tween alone until the next frame.
  ++m_time.frameCount;
  m_time.unscaledDeltaTime = dt;
  m_time.unscaledTime += dt;
  // The cap and the scale apply to game time only. With a maximum of 0.1 and a scale of 0.5, a
  // frame of 0.4 seconds gives a deltaTime of 0.05 while unscaledDeltaTime stays 0.4.
  const float capped = std::min(dt, m_config.maximumDeltaTime);
  m_time.deltaTime = capped * m_time.timeScale;
  m_time.time += m_time.deltaTime;

  for (auto& s : m_services) s->beginFrame();
  // Runs ahead of the fixed steps so that start comes before a component's first fixedUpdate; the
  // second run does the same before update for those the fixed steps brought up.
  runStarts();
  runFixedSteps();
  runStarts();

  runList(Component::kListUpdate, Component::kUpdate, [this](Component* c) {
    guarded(*c, "update", [c] { c->update(); });
  });
  resumeRoutines(false);
  runInvokes();
  // Tweens advance here, after game code has moved things, so lateUpdate already sees their new
  // positions.
  for (auto& s : m_services) s->afterUpdate();
  runList(Component::kListLate, Component::kLateUpdate, [this](Component* c) {
    guarded(*c, "lateUpdate", [c] { c->lateUpdate(); });
  });

  for (auto& s : m_services) s->beforeGUI();
  runList(Component::kListGUI, Component::kGUI, [this](Component* c) {
    // Set just for the length of the call, so it is null outside onGUI.
    m_guiCaller = c;
    guarded(*c, "onGUI", [c] { c->onGUI(); });
    m_guiCaller = nullptr;
  });
  for (auto& s : m_services) s->afterGUI();
  for (auto& s : m_services) s->render();

  resumeRoutines(true);
  // Destroys wait until now, so an object destroyed in update can still get its lateUpdate and
  // onGUI this frame. They come before the scene loads, while the queued objects still exist.
  processDestroys();
  processSceneLoads();
  for (auto& s : m_services) s->endFrame();
}

// Spends scaled time in equal steps and carries the rest over. With a step of 0.02, a deltaTime of
// 0.05 runs two steps and keeps 0.01; a time scale of 0 adds nothing.
void World::runFixedSteps() {
  m_fixedAccumulator += m_time.deltaTime;
  const float savedDelta = m_time.deltaTime;
  // Tolerance keeps a frame of exactly one step from losing it to rounding.
  while (m_fixedAccumulator >= kFixedStep - 1e-6) {
    m_fixedAccumulator -= kFixedStep;
    m_time.inFixedStep = true;
    // Code that reads deltaTime in fixedUpdate gets the step's length; the frame's own value is
    // put back after each step.
    m_time.deltaTime = kFixedStep;
    m_time.fixedTime += kFixedStep;
    runList(Component::kListFixed, Component::kFixedUpdate, [this](Component* c) {
      guarded(*c, "fixedUpdate", [c] { c->fixedUpdate(); });
    });
    for (auto& s : m_services) s->fixedStep(kFixedStep);
    m_time.inFixedStep = false;
    m_time.deltaTime = savedDelta;
  }
  // The tolerance can let a step run a hair early and leave a tiny negative rest, which is
  // dropped.
  if (m_fixedAccumulator < 0) m_fixedAccumulator = 0;
}

void World::applicationPause(bool paused) {
  // Collected before any hook runs, since hooks may add objects or components to the very
  // containers being walked.
  std::vector<Component*> live;
  forEachObject([&](const GameObject& g) {
    for (auto& c : g.m_components)
      if (c->m_live) live.push_back(c.get());
  });
  for (Component* c : live) guarded(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
  // What the components stored on the way out goes to the device: a game in the background may
  // be ended, or the phone may run flat, before it comes back.
  if (paused) Prefs::foldJournal();
}

void World::applicationQuit() {
  // The hooks run once however often this is called, so a host may call it and then shutdown,
  // which calls it too.
  if (m_quitTold) return;
  m_quitTold = true;
  // Handles, not pointers: a component that an earlier hook caused to be freed is skipped.
  std::vector<Ref<Component>> live;
  forEachObject([&](const GameObject& g) {
    for (auto& c : g.m_components)
      if (c->m_live) live.emplace_back(c.get());
  });
  for (auto& r : live)
    if (Component* c = r.get()) guarded(*c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
  // What they stored, and any change a full disk held back, goes to the device now.
  Prefs::foldJournal();
}

void World::shutdown() {
  applicationQuit();
  unloadScene();
  m_activeScene.clear();
}

// ---- destroy -----------------------------------------------------------------

void World::destroy(GameObject* object, float delay) {
  // Templates are left alone because they sit in another store, and destroyNow uses the object's
  // index on m_objects.
  if (!object || object->m_destroyed || object->m_isTemplate) return;
  if (delay > 0) {
    // The delay counts in scaled game time: asked for at 10 with a delay of 2, it falls due once
    // time reaches 12, and it does not run while the game is paused.
    m_timedDestroys.push_back({object, m_time.time + delay});
    return;
  }
  m_destroyQueue.push_back(object);
}

void World::destroy(Component* c) {
  // An object cannot lose its transform, which other code here reads without a check; it goes with
  // the object.
  if (!c || c->m_destroyed || c == c->m_gameObject->m_transform || c->m_gameObject->m_isTemplate) return;
  m_componentDestroyQueue.push_back(c);
}

void World::processDestroys() {
  for (size_t i = 0; i < m_timedDestroys.size();) {
    // The object went some other way in the meantime. After an erase i stays put, as the next
    // entry has moved into its place.
    if (!m_timedDestroys[i].object) {
      m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<long>(i));
    } else if (m_timedDestroys[i].at <= m_time.time) {
      m_destroyQueue.push_back(m_timedDestroys[i].object.get());
      m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // onDestroy hooks may destroy more; loop until the queues are empty.
  while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
    // Taken over as handles, since destroying one may free another of the batch: with a parent and
    // its child both queued, the child goes with the parent and its handle empties.
    std::vector<Ref<Component>> comps(m_componentDestroyQueue.begin(), m_componentDestroyQueue.end());
    m_componentDestroyQueue.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) destroyComponentNow(*c);
    std::vector<Ref<GameObject>> objs(m_destroyQueue.begin(), m_destroyQueue.end());
    m_destroyQueue.clear();
    for (auto& r : objs)
      if (GameObject* g = r.get(); g && !g->m_destroyed) destroyNow(*g);
  }
  compactObjects();
}

// Order matters: onDisable runs while the component is not yet marked destroyed, and onDestroy
// after. A component that never woke gets neither.
void World::destroyComponentNow(Component& c) {
  if (c.m_destroyed) return;
  GameObject& go = *c.m_gameObject;
  stopRoutines(c);
  cancelInvoke(c, std::nullopt);
  if (c.m_live) goDead(c);
  c.m_destroyed = true;
  if (c.m_awoken) guarded(c, "onDestroy", [&] { c.onDestroy(); });
  // Searched for after the hooks, which may have changed the vector. The erase frees the
  // component, so c may not be used past it.
  auto& v = go.m_components;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it->get() == &c) {
      v.erase(it);
      break;
    }
}

void World::destroyNow(GameObject& go) {
  // Disable the whole subtree first, then destroy it children first.
  if (go.m_activeInHierarchy) {
    bool saved = go.m_activeSelf;
    // Switching the object off makes refreshActivation disable the whole subtree. Its own flag is
    // put back afterwards, so onDestroy still reads the value the game had set.
    go.m_activeSelf = false;
    refreshActivation(go);
    go.m_activeSelf = saved;
  }
  // From here activateTree cannot bring the object up again, and the checks for m_destroyed keep
  // it from being destroyed twice.
  go.m_destroyed = true;
  std::vector<Transform*> kids = go.m_transform->children();
  for (Transform* k : kids) {
    GameObject& child = k->gameObject();
    if (!child.m_destroyed) destroyNow(child);
  }
  for (auto& c : go.m_components) {
    stopRoutines(*c);
    c->m_destroyed = true;
    if (c->m_awoken) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
  }
  cancelOwnedBy(go);
  // Taken off the parent's list, which would otherwise keep a pointer to a freed transform.
  if (Transform* p = go.m_transform->m_parent) {
    auto& sib = p->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), go.m_transform), sib.end());
    go.m_transform->m_parent = nullptr;
  }
  auto& slot = m_objects[go.m_storeIndex];
  // Components go before their object so handles to them empty first.
  while (!slot->m_components.empty()) slot->m_components.pop_back();
  // The slot stays as a gap, so the indices of the objects after it hold until compactObjects
  // runs. go is gone from here on.
  slot.reset();
  m_objectsDirty = true;
}

// ---- scenes ------------------------------------------------------------------

void World::addScene(std::string name, std::string jsonText) {
  // A scene added again under the same name replaces the earlier one. An empty path marks a source
  // given as text, which is how sceneText tells the two apart.
  m_scenes[std::move(name)] = SceneSource{std::move(jsonText), {}};
}

void World::addSceneFile(std::string name, std::string path) {
  m_scenes[std::move(name)] = SceneSource{{}, std::move(path)};
}

void World::addTemplate(std::string name, std::string jsonText) {
  m_templateSources[std::move(name)] = std::move(jsonText);
}

bool World::hasScene(std::string_view name) const { return m_scenes.count(std::string(name)) != 0; }

std::vector<std::string> World::sceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, s] : m_scenes) out.push_back(n);
  // Sorted, so the result does not hang on the order of the map.
  std::sort(out.begin(), out.end());
  return out;
}

// Keeps one name: of several requests before the load is carried out, the last counts.
void World::requestLoad(std::string_view name) { m_pendingScene = std::string(name); }

std::shared_ptr<AsyncLoad> World::requestLoadAsync(std::string_view name) {
  auto load = std::make_shared<AsyncLoad>();
  m_pendingAsync.push_back({std::string(name), load, 0});
  return load;
}

FileRead World::readAsset(const std::string& rel, std::size_t maxBytes) const {
  // Without an asset folder the answer is the one for a missing file, so callers need no case of
  // their own.
  if (m_config.assetRoot.empty()) {
    FileRead none;
    none.problem = "does not exist";
    none.missing = true;
    return none;
  }
  return readFileWithin(m_config.assetRoot, rel, maxBytes);
}

FileRead World::sceneText(const std::string& name, std::string& sourceName) const {
  auto it = m_scenes.find(name);
  if (it != m_scenes.end() && it->second.path.empty()) {
    sourceName = "scene '" + name + "'";
    FileRead given;
    given.bytes = it->second.text;
    return given;
  }
  // An unknown scene comes back as missing, with sourceName left as the caller had it.
  if (it == m_scenes.end()) {
    FileRead none;
    none.missing = true;
    return none;
  }
  sourceName = it->second.path;
  // A scene file of the asset folder may not lead out of it either.
  const std::filesystem::path inside =
      std::filesystem::path(it->second.path).lexically_relative(m_config.assetRoot);
  // With the root "game", "game/scenes/a.json" becomes "scenes/a.json" and is read within the
  // folder. A path such as "other/a.json" starts with ".." once made relative and is read as
  // given.
  if (!m_config.assetRoot.empty() && !inside.empty() && *inside.begin() != "..")
    return readFileWithin(m_config.assetRoot, inside.string(), file_caps::kScene);
  return readFile(it->second.path, file_caps::kScene);
}

void World::processSceneLoads() {
  for (size_t i = 0; i < m_pendingAsync.size(); ++i) {
    auto& p = m_pendingAsync[i];
    if (p.stage == 0) {
      // First frame: the scene is read; it becomes active one frame later.
      p.stage = 1;
      // Only the name is looked up here. A load asked for during frame 5 passes this stage at the
      // end of frame 5 and becomes active at the end of frame 6.
      p.load->m_progress = hasScene(p.name) ? 0.9f : 0.0f;
      continue;
    }
    // Copied out first: p refers into the vector, so the erase below ends its use.
    std::string name = p.name;
    auto load = p.load;
    m_pendingAsync.erase(m_pendingAsync.begin() + static_cast<long>(i));
    const Status loaded = loadSceneInternal(name);
    load->m_failed = !loaded;
    load->m_progress = loaded ? 1.0f : load->m_progress;
    // Set on failure as well, so whoever waits does not wait for ever; m_failed tells the outcome,
    // and the progress stays where it was.
    load->m_done = true;
    return;  // one scene change per frame
  }
  if (m_pendingScene) {
    std::string name = *m_pendingScene;
    // Cleared before the load, so a scene requested by a hook during it is kept for a later frame.
    m_pendingScene.reset();
    loadSceneInternal(name);
  }
}

void World::setTimeScale(float s) {
  // True only on the step from running to stopped, so setting 0 again does not write the journal
  // again.
  const bool pausing = !(s > 0) && m_time.timeScale > 0;
  m_time.timeScale = s < 0 ? 0 : s;
  if (pausing) Prefs::foldJournal();
}

Status World::loadSceneNow(std::string_view name) { return loadSceneInternal(std::string(name)); }

// Disables every root before destroying any, so the onDisable hooks can still reach the other
// objects of the scene.
void World::unloadScene() {
  // Disable everything first, then destroy, in creation order.
  std::vector<Ref<GameObject>> roots;
  for (auto& o : m_objects)
    if (o && !o->m_destroyed && !o->parentObject()) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* g = r.get(); g && g->m_activeInHierarchy) {
      bool saved = g->m_activeSelf;
      g->m_activeSelf = false;
      refreshActivation(*g);
      g->m_activeSelf = saved;
    }
  for (auto& r : roots)
    if (GameObject* g = r.get(); g && !g->m_destroyed) destroyNow(*g);
  // Objects created by the hooks above are part of the old scene too.
  while (true) {
    // The search begins anew after each destroy, because hooks may have made or freed other
    // objects in between. It starts from the root so that a whole tree goes children first.
    GameObject* left = nullptr;
    for (auto& o : m_objects)
      if (o && !o->m_destroyed) {
        left = o.get();
        break;
      }
    if (!left) break;
    GameObject* root = left;
    while (root->parentObject()) root = root->parentObject();
    destroyNow(*root);
  }
  m_objects.clear();
  m_objectsDirty = false;
  // What is still queued belongs to objects that are gone now, so it is thrown away before the
  // next frame could use it.
  m_destroyQueue.clear();
  m_componentDestroyQueue.clear();
  m_timedDestroys.clear();
  m_pendingStart.clear();
  for (auto& l : m_lists) l.clear();
  m_listsDirty = false;
  m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(), [](auto& r) { return r == nullptr; }),
                   m_routines.end());
  // Told last, when the scene's objects are gone and their onDisable hooks have run; the tween
  // service counts on its animations having taken themselves out.
  for (auto& s : m_services) s->sceneUnloaded();
}

}  // namespace rl
