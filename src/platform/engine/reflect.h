// The class registry: each behaviour class declares, in one registration
// function, its factory, the fields scene data may set and the operations
// callable by name. The scene loader, instantiation (field copies), delayed
// calls, messages and buttons all go through it.
//
//   void GameManager::reflect(rl::ClassBuilder<GameManager>& c) {
//     c.field("mf_timerLevel", &GameManager::mf_timerLevel)
//      .op("LevelWinPage", &GameManager::LevelWinPage);
//   }
//   rl::registerClass<GameManager>("GameManager");   // from registerAll()
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/gameobject.h"
#include "platform/engine/math.h"
#include "platform/engine/status.h"
#include "platform/engine/value.h"

namespace rl {

using Json = nlohmann::json;
class LoadContext;
class CloneMap;

// How one field type is read from scene data and copied by instantiate.
// Specialise for new field types; read fails with the reason the value is refused.
template <class T, class Enable = void>
struct FieldIO;

struct FieldInfo {
  std::string name;
  std::function<Status(Component&, const Json&, LoadContext&)> read;
  std::function<void(Component&, const Component&, const CloneMap&)> copy;
};

enum class ArgKind { None, Bool, Int, Float, String };

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Value&)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> factory;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  const FieldInfo* findField(std::string_view n) const;
  const OpInfo* findOp(std::string_view n) const;
};

class ClassRegistry {
 public:
  static ClassRegistry& get();
  ClassInfo& add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> factory);
  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  const std::vector<std::unique_ptr<ClassInfo>>& all() const { return m_classes; }

 private:
  std::vector<std::unique_ptr<ClassInfo>> m_classes;
  std::unordered_map<std::string, ClassInfo*> m_byName;
  std::unordered_map<std::type_index, ClassInfo*> m_byType;
};

// Converts an operation argument to the parameter type; false on mismatch.
bool valueTo(const Value& v, bool& out);
bool valueTo(const Value& v, int& out);
bool valueTo(const Value& v, float& out);
bool valueTo(const Value& v, std::string& out);

template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : m_info(info) {}

  template <class M>
  ClassBuilder& field(std::string name, M C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](Component& c, const Json& j, LoadContext& ctx) {
      return FieldIO<M>::read(j, static_cast<C&>(c).*member, ctx);
    };
    f.copy = [member](Component& d, const Component& s, const CloneMap& map) {
      FieldIO<M>::copy(static_cast<C&>(d).*member, static_cast<const C&>(s).*member, map);
    };
    m_info.fields.push_back(std::move(f));
    return *this;
  }

  ClassBuilder& op(std::string name, void (C::*fn)()) {
    m_info.ops.push_back({std::move(name), ArgKind::None,
                          [fn](Component& c, const Value&) { (static_cast<C&>(c).*fn)(); }});
    return *this;
  }
  template <class A>
  ClassBuilder& op(std::string name, void (C::*fn)(A)) {
    using P = std::remove_cvref_t<A>;
    OpInfo o{std::move(name), argKind<P>(), {}};
    std::string opName = o.name;
    o.call = [fn, opName](Component& c, const Value& v) {
      P p{};
      if (!valueTo(v, p)) {
        reportBadArgument(c, opName);
        return;
      }
      (static_cast<C&>(c).*fn)(p);
    };
    m_info.ops.push_back(std::move(o));
    return *this;
  }

 private:
  template <class P>
  static constexpr ArgKind argKind() {
    if constexpr (std::is_same_v<P, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<P, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<P, float>) return ArgKind::Float;
    else return ArgKind::String;
  }
  static void reportBadArgument(Component& c, const std::string& op);
  ClassInfo& m_info;
};

void reportBadOperationArgument(Component& c, const std::string& op);
template <class C>
void ClassBuilder<C>::reportBadArgument(Component& c, const std::string& op) {
  reportBadOperationArgument(c, op);
}

// Registers class T under `name`, calling T::reflect(ClassBuilder<T>&) when
// it exists.
template <class T>
ClassInfo& registerClass(std::string name) {
  ClassInfo& info = ClassRegistry::get().add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
  if constexpr (requires(ClassBuilder<T>& b) { T::reflect(b); }) {
    ClassBuilder<T> b(info);
    T::reflect(b);
  }
  return info;
}

// ---- Field types --------------------------------------------------------

// Resolution of references in scene data, filled by the loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Queues a reference to resolve once every object exists. The resolver
  // gets the referenced object (or template root) and may refuse it.
  virtual Status deferObject(const Json& j, std::function<Status(GameObject*)> resolve) = 0;
};

// Where instantiate() copied each object and component of the original.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual Object* mapped(Object* original) const = 0;
};

Status readScalar(const Json& j, bool& out);
Status readScalar(const Json& j, int& out);
Status readScalar(const Json& j, float& out);
Status readScalar(const Json& j, std::string& out);
Status readScalar(const Json& j, std::optional<std::string>& out);
Status readScalar(const Json& j, Vec2& out);
Status readScalar(const Json& j, Vec3& out);
Status readScalar(const Json& j, Vec4& out);
Status readScalar(const Json& j, Quat& out);  // Euler degrees [x, y, z] or [x, y, z, w]
Status readScalar(const Json& j, Color& out);  // [r, g, b] or [r, g, b, a]
Status readScalar(const Json& j, Rect& out);   // [x, y, width, height]
bool jsonIsArray(const Json& j);
size_t jsonSize(const Json& j);
const Json& jsonAt(const Json& j, size_t i);

template <class T>
concept PlainField = requires(const Json& j, T& t) {
  { readScalar(j, t) } -> std::same_as<Status>;
};

template <PlainField T>
struct FieldIO<T> {
  static Status read(const Json& j, T& out, LoadContext&) { return readScalar(j, out); }
  static void copy(T& d, const T& s, const CloneMap&) { d = s; }
};

// An enum read from its integer value.
template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
  static Status read(const Json& j, E& out, LoadContext&) {
    int v = 0;
    Status s = readScalar(j, v);
    if (s) out = static_cast<E>(v);
    return s;
  }
  static void copy(E& d, const E& s, const CloneMap&) { d = s; }
};

// A reference to an object, its transform or one of its components, written
// {"ref": id} (an object of the same file) or {"template": "Name"}.
template <class T>
struct FieldIO<Ref<T>> {
  static Status read(const Json& j, Ref<T>& out, LoadContext& ctx) {
    Ref<T>* target = &out;
    return ctx.deferObject(j, [target](GameObject* go) -> Status {
      if (!go) {
        *target = nullptr;
        return {};
      }
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = go;
      } else if constexpr (std::is_same_v<T, Transform>) {
        *target = &go->transform();
      } else {
        T* c = go->getComponent<T>();
        if (!c) return Status::failure("object '" + go->name() + "' has no component of the field's type");
        *target = c;
      }
      return {};
    });
  }
  static void copy(Ref<T>& d, const Ref<T>& s, const CloneMap& map) {
    T* p = s.get();
    if (!p) {
      d = nullptr;
      return;
    }
    if (Object* m = map.mapped(p)) d = static_cast<T*>(m);
    else d = p;
  }
};

// A reference to a component named by its class, written
// {"ref": id, "component": "ClassName"}: lets a class hold a component whose
// type it does not see (one from a game folder above its own).
Status readComponentRef(const Json& j, Ref<Component>& out, LoadContext& ctx);

template <>
struct FieldIO<Ref<Component>> {
  static Status read(const Json& j, Ref<Component>& out, LoadContext& ctx) {
    return readComponentRef(j, out, ctx);
  }
  static void copy(Ref<Component>& d, const Ref<Component>& s, const CloneMap& map) {
    Component* p = s.get();
    Object* m = p ? map.mapped(p) : nullptr;
    d = m ? static_cast<Component*>(m) : p;
  }
};

template <class T>
struct FieldIO<std::vector<T>> {
  static Status read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!jsonIsArray(j)) return Status::failure("expected an array");
    out.clear();
    out.resize(jsonSize(j));
    for (size_t i = 0; i < out.size(); ++i) {
      Status s = FieldIO<T>::read(jsonAt(j, i), out[i], ctx);
      if (!s) return s.within("element " + std::to_string(i) + ": ");
    }
    return {};
  }
  static void copy(std::vector<T>& d, const std::vector<T>& s, const CloneMap& map) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldIO<T>::copy(d[i], s[i], map);
  }
};

}  // namespace rl
