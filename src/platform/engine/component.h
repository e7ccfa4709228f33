// Base of every behaviour attached to a game object. The runtime calls the
// hooks below; a class overrides only those it needs (a hook left at its
// default is noticed on its first call and never called again).
//
// Hook order for one component:
//   awake        once, when its object first becomes active in the hierarchy
//   onEnable     each time it becomes enabled while its object is active
//   start        once, before its first fixedUpdate/update, only while enabled
//   fixedUpdate  on each fixed physics step (0.02 s of game time), then the
//                step's trigger and collision hooks
//   update       every frame; then routines and delayed calls resume
//   lateUpdate   every frame, after every update and every tween
//   onGUI        every GUI pass
//   onDisable    each time it stops being enabled-and-active (also before destroy)
//   onDestroy    once, at the end of the frame in which it was destroyed
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value.h"

namespace rl {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ClassInfo;
class World;
struct ObjectAccess;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;

  bool enabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Class description from the registry (nullptr for unregistered classes).
  const ClassInfo* classInfo() const { return m_class; }
  // Calls an operation of this component by name; false if it has none.
  bool call(std::string_view op, const Value& arg = {});

  // Timed routines, owned by this component; they stop when its object is
  // deactivated or destroyed. The routine runs at once up to its first wait.
  RoutineHandle startRoutine(Routine routine, std::string name = {});
  void stopRoutine(RoutineHandle handle);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();

  // Delayed and repeating calls of an operation by name, in scaled game
  // time; cancelled when the object is deactivated or destroyed.
  void invoke(std::string_view op, float delay);
  void invokeRepeating(std::string_view op, float delay, float rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view op);
  bool isInvoking(std::string_view op) const;

  template <class T>
  T* getComponent() const;

 protected:
  Component() = default;

 public:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() { m_hooks &= ~kFixedUpdate; }
  virtual void update() { m_hooks &= ~kUpdate; }
  virtual void lateUpdate() { m_hooks &= ~kLateUpdate; }
  virtual void onGUI() { m_hooks &= ~kGUI; }
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onCollisionEnter(Collision& collision) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool paused) {}
  virtual void onApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  friend struct ObjectAccess;

  enum HookBits : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kGUI = 8 };
  enum ListKind { kListFixed, kListUpdate, kListLate, kListGUI, kListCount };

  GameObject* m_gameObject = nullptr;
  const ClassInfo* m_class = nullptr;
  uint8_t m_hooks = kFixedUpdate | kUpdate | kLateUpdate | kGUI;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_live = false;  // enabled-and-active: onEnable ran, onDisable not yet
  bool m_destroyed = false;
  int32_t m_listSlot[kListCount] = {-1, -1, -1, -1};
  int32_t m_startSlot = -1;
};

}  // namespace rl
