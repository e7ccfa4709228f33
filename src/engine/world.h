// The runtime: owns the active scene's objects and the templates, runs the
// frame loop and its hook lists, routines and delayed calls, loads scenes and
// hosts the services (input, GUI, tweens, physics...). One World exists at a
// time; the platform facades reach it through World::current().
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/file_text.h"
#include "engine/log_sink.h"
#include "platform/engine.h"

namespace rl {

// A facility that takes part in the frame: every hook has a default.
class Service {
 public:
  virtual ~Service() = default;
  virtual void beginFrame() {}          // before any hook of the frame (input)
  virtual void fixedStep(float dt) {}   // after each step's fixedUpdate hooks (physics)
  virtual void afterUpdate() {}         // after update, routines and delayed calls (tweens, movers)
  virtual void beforeGUI() {}
  virtual void afterGUI() {}
  virtual void render() {}
  virtual void endFrame() {}            // after destroys and scene loads
  virtual void sceneUnloaded() {}       // the old scene's objects are gone
  virtual void sceneLoaded() {}         // a new scene's objects have run their awake and onEnable
};

struct WorldConfig {
  std::string assetRoot;  // folder with scenes/ and templates/; empty for none
  int screenWidth = 1280;
  int screenHeight = 800;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool echoLog = false;  // also print log lines to stdout
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // ---- frame loop ----
  // Runs one frame of `dt` seconds of unscaled time.
  void step(float dt);
  bool quitRequested() const { return m_quitRequested; }
  void requestQuit() { m_quitRequested = true; }
  // Tells every live component the game goes to the background or returns.
  void applicationPause(bool paused);
  // Tells every live component the game ends (once a run), so that each stores what it keeps.
  void applicationQuit();
  // Tells every component the game ends, if not told yet, then unloads the scene.
  void shutdown();

  // ---- scenes ----
  void addScene(std::string name, std::string jsonText);
  void addSceneFile(std::string name, std::string path);
  void addTemplate(std::string name, std::string jsonText);
  bool hasScene(std::string_view name) const;
  std::vector<std::string> sceneNames() const;
  void requestLoad(std::string_view name);
  std::shared_ptr<AsyncLoad> requestLoadAsync(std::string_view name);
  // Loads at once (tests and start-up); a failure says why, as the log does.
  Status loadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return m_activeScene; }
  // Reads the template of that name (cached); nullptr with an error logged.
  GameObject* loadTemplate(std::string_view name, bool logMissing = true);
  const std::string& assetRoot() const { return m_config.assetRoot; }
  // Reads a file of the asset folder, a regular file of at most `maxBytes` (a cap of
  // engine/file_text.h); no bytes when missing or refused, with the reason.
  FileRead readAsset(const std::string& relativePath, std::size_t maxBytes) const;

  // ---- objects ----
  // A new empty object in the active scene (tests, tools).
  GameObject* createObject(std::string name, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, const Vec3* position, const Quat* rotation, Transform* parent);
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component);
  // Every object of the active scene, in creation order (destroyed ones skipped).
  template <class F>
  void forEachObject(F&& f) const {
    for (auto& o : m_objects)
      if (o && !o->m_destroyed) f(*o);
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](const GameObject& g) {
      if (!includeInactive && !g.activeInHierarchy()) return;
      for (auto& c : g.components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
  }
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  size_t objectCount() const;

  // ---- time ----
  struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
  };
  const TimeState& time() const { return m_time; }
  // Setting 0 pauses: the preference store folds its journal then, while nothing moves.
  void setTimeScale(float s);
  static constexpr float kFixedStep = 0.02f;

  // ---- screen, quality ----
  int screenWidth() const { return m_config.screenWidth; }
  int screenHeight() const { return m_config.screenHeight; }
  void setScreenSize(int w, int h) {
    m_config.screenWidth = w;
    m_config.screenHeight = h;
  }
  int qualityLevel() const { return m_quality; }
  void setQualityLevel(int level);
  // The share of the screen's width and height the 3D picture is drawn at
  // (kSmallestRenderScale to 1); the screen layer is always drawn whole.
  float renderScale() const { return m_renderScale; }
  void setRenderScale(float scale);
  static constexpr float kSmallestRenderScale = 0.25f;
  // Whether the player may choose it: a browser page sizes its own canvas.
  bool offersRenderScale() const { return m_offersRenderScale; }
  void setOffersRenderScale(bool offered) { m_offersRenderScale = offered; }
  // The component whose onGUI runs now, for naming what it draws; null outside.
  const Component* guiCaller() const { return m_guiCaller; }

  // ---- log ----
  LogSink& log() { return m_log; }

  // ---- services ----
  // Looked up by a number each service type draws once: facades ask for their service many
  // times a frame, and hashing a type's name each time showed in the frame.
  template <class T>
  T* service() const {
    const size_t slot = serviceSlot<T>();
    return slot < m_serviceSlots.size() ? static_cast<T*>(m_serviceSlots[slot]) : nullptr;
  }
  template <class T>
  T& addService(std::unique_ptr<T> s) {
    T& ref = *s;
    const size_t slot = serviceSlot<T>();
    if (m_serviceSlots.size() <= slot) m_serviceSlots.resize(slot + 1, nullptr);
    m_serviceSlots[slot] = s.get();
    m_services.push_back(std::move(s));
    return ref;
  }

  // ---- routines and delayed calls (used by Component) ----
  RoutineHandle startRoutine(Component& owner, Routine routine, std::string name);
  void stopRoutine(Component& owner, RoutineHandle handle);
  void stopRoutine(Component& owner, std::string_view name);
  void stopRoutines(Component& owner);
  void addInvoke(Component& owner, std::string_view op, float delay, float rate);
  void cancelInvoke(Component& owner, std::optional<std::string_view> op);
  bool isInvoking(const Component& owner, std::string_view op) const;

  // ---- used by GameObject and Component ----
  void refreshActivation(GameObject& go);
  void componentEnabledChanged(Component& c);
  Component* attach(GameObject& go, std::unique_ptr<Component> c, const std::type_info& type);
  // Runs a hook with failures reported to the log instead of escaping the frame.
  template <class F>
  void guarded(Component& c, const char* hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      reportHookFailure(c, hook, e.what());
    } catch (...) {
      reportHookFailure(c, hook, nullptr);
    }
  }
  void reportHookFailure(Component& c, const char* hook, const char* what);
  // Whether a log line is one that reportHookFailure wrote.
  static bool isHookFailure(const std::string& line);

  // Links a child under a parent keeping its local pose; no hooks run.
  static void linkParent(Transform& child, Transform* parent);
  GameObject* newObject(std::string name, bool isTemplate);

  friend class SceneLoader;

 private:
  struct RoutineEntry;
  struct InvokeEntry;
  struct SceneSource {
    std::string text;
    std::string path;  // file to read when text is empty
  };
  struct PendingAsync {
    std::string name;
    std::shared_ptr<AsyncLoad> load;
    int stage = 0;
  };

  void adopt(std::vector<std::unique_ptr<GameObject>>& objects);
  static void discard(std::vector<std::unique_ptr<GameObject>>& store, size_t from);
  void activateTree(GameObject& go, bool parentActive);
  // Notes the place of the object and of every shown object under it (Transform::notePlace).
  static void notePlaces(GameObject& go);
  void activateNew(const std::vector<GameObject*>& roots);
  static void markActive(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& order);
  void goLive(Component& c);
  void goDead(Component& c);
  void addToLists(Component& c);
  void removeFromLists(Component& c);
  template <class F>
  void runList(int kind, uint8_t bit, F&& call);
  void compactLists();
  void runStarts();
  void runFixedSteps();
  void resumeRoutines(bool endOfFrame);
  void runInvokes();
  void processDestroys();
  void destroyNow(GameObject& go);
  void destroyComponentNow(Component& c);
  void unloadScene();
  void processSceneLoads();
  Status loadSceneInternal(const std::string& name);
  FileRead sceneText(const std::string& name, std::string& sourceName) const;
  void cancelOwnedBy(GameObject& go);
  void compactObjects();

  static World* s_current;

  WorldConfig m_config;
  LogSink m_log;
  TimeState m_time;
  double m_fixedAccumulator = 0;
  int m_quality = 3;
  float m_renderScale = 1;
  bool m_offersRenderScale = true;
  bool m_quitRequested = false;
  bool m_quitTold = false;

  std::vector<std::unique_ptr<GameObject>> m_objects;    // the active scene
  std::vector<std::unique_ptr<GameObject>> m_staging;    // a scene being read
  bool m_stagingActive = false;
  std::vector<std::unique_ptr<GameObject>> m_templateObjects;
  std::unordered_map<std::string, GameObject*> m_templates;
  std::unordered_map<std::string, std::string> m_templateSources;
  std::vector<std::string> m_templatesLoading;  // guards against a template containing itself
  std::unordered_map<std::string, SceneSource> m_scenes;
  std::string m_activeScene;
  std::optional<std::string> m_pendingScene;
  std::vector<PendingAsync> m_pendingAsync;

  std::vector<Component*> m_lists[4];
  std::vector<Component*> m_pendingStart;
  int m_iterating = 0;
  bool m_listsDirty = false;

  std::vector<std::unique_ptr<RoutineEntry>> m_routines;
  uint32_t m_nextRoutineId = 1;
  std::vector<InvokeEntry> m_invokes;
  std::vector<GameObject*> m_destroyQueue;
  std::vector<Component*> m_componentDestroyQueue;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> m_timedDestroys;
  bool m_objectsDirty = false;
  const Component* m_guiCaller = nullptr;

  std::vector<std::unique_ptr<Service>> m_services;
  std::vector<Service*> m_serviceSlots;  // by serviceSlot<T>(); null where none was added
  static size_t nextServiceSlot();
  template <class T>
  static size_t serviceSlot() {
    static const size_t slot = nextServiceSlot();
    return slot;
  }
};

// Bookkeeping of routines and delayed calls.
struct World::RoutineEntry {
  Routine::Handle handle;
  Ref<Component> owner;
  GameObject* object = nullptr;
  uint32_t id = 0;
  std::string name;
  bool running = false;
  bool stopRequested = false;
};

struct World::InvokeEntry {
  Ref<Component> owner;
  GameObject* object = nullptr;
  std::string op;
  double next = 0;
  float rate = -1;  // below 0: call once
  bool cancelled = false;
};

// Installs the standard services into a new world (input, GUI, tweens...),
// then those the backends added.
void installDefaultServices(World& world);

// A backend's service for every new world (the physics scene). The program
// that links the backend adds it once at start-up, before its first world;
// adding the same one again changes nothing.
using ServiceInstaller = void (*)(World&);
void addBackendService(ServiceInstaller install);

}  // namespace rl
