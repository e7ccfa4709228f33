// Base of everything the runtime owns (game objects and components) and the
// handles that refer to them. A handle is a generation-counted slot id: once
// its target is destroyed it reads as empty, so no reference ever dangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rl {

struct ObjectId {
  uint32_t index = 0;  // 0 means none
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return m_id; }
  // Resolves an id to its live object, or nullptr once destroyed.
  static Object* resolve(ObjectId id) {
    if (id.index == 0 || id.index >= s_slots.size()) return nullptr;
    const Slot& s = s_slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  // Number of live objects in the process (for leak checks in tests).
  static size_t liveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  static std::vector<Slot> s_slots;
  static std::vector<uint32_t> s_free;
  ObjectId m_id;
};

// A handle to an Object of type T. Reads as empty (nullptr) once the target is
// destroyed. Copyable, comparable, and cheap to dereference.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : m_id(p ? p->id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return static_cast<T*>(Object::resolve(m_id)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { m_id = {}; }
  ObjectId id() const { return m_id; }

 private:
  ObjectId m_id;
};

// A class's registered instance is a static Ref: the first instance to be
// enabled takes it, and disabling any instance of the class clears it, the
// registered one or not. A destroyed instance reads as not registered.
template <class T, class U>
void registerInstance(Ref<T>& slot, U* self) {
  if (!slot) slot = self;
}
template <class T>
void unregisterInstance(Ref<T>& slot) {
  slot.reset();
}

}  // namespace rl
