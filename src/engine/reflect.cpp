/*
 * Keeps the table of component classes that scene data can name, and turns loosely typed input,
 * either a Value argument of an operation or a piece of JSON, into C++ values. The registry owns
 * each ClassInfo through a unique_ptr and indexes it by name and by C++ type with plain pointers,
 * so later registrations do not move an entry. The JSON readers write their output only once the
 * whole value has passed its checks. A component reference cannot be settled while reading, so it
 * is handed to the load context to be resolved later.
 */
#include "platform/engine/reflect.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace rl {

const FieldInfo* ClassInfo::findField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OpInfo* ClassInfo::findOp(std::string_view n) const {
  for (auto& o : ops)
    if (o.name == n) return &o;
  return nullptr;
}

ClassRegistry& ClassRegistry::get() {
  static ClassRegistry registry;
  return registry;
}

// Gives back the entry for the caller to go on filling. For a name already known the same
// ClassInfo is emptied and reused, so pointers to it from find() stay good, while pointers to its
// old fields and operations do not.
ClassInfo& ClassRegistry::add(std::string name, std::type_index type,
                              std::function<std::unique_ptr<Component>()> factory) {
  // Registering again (a second registerAll in tests) refreshes the entry.
  if (auto it = m_byName.find(name); it != m_byName.end()) {
    ClassInfo& info = *it->second;
    info.fields.clear();
    info.ops.clear();
    info.factory = std::move(factory);
    return info;
  }
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->type = type;
  info->factory = std::move(factory);
  // Taken before the unique_ptr moves into m_classes; the move hands over ownership but leaves the
  // object where it is.
  ClassInfo* raw = info.get();
  m_classes.push_back(std::move(info));
  m_byName[name] = raw;
  m_byType[type] = raw;
  return *raw;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  // The map is keyed by std::string, so the view is copied into one for the lookup.
  auto it = m_byName.find(std::string(name));
  return it == m_byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
  auto it = m_byType.find(type);
  return it == m_byType.end() ? nullptr : it->second;
}

// No conversion here: an int 1 is refused, not read as true.
bool valueTo(const Value& v, bool& out) {
  if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
  return false;
}
bool valueTo(const Value& v, int& out) {
  if (auto* i = std::get_if<int>(&v)) return out = *i, true;
  return false;
}
// The one overload that converts: an int argument 3 arrives as 3.0f. The other way round is
// refused, because the int overload accepts nothing but an int.
bool valueTo(const Value& v, float& out) {
  if (auto* f = std::get_if<float>(&v)) return out = *f, true;
  if (auto* i = std::get_if<int>(&v)) return out = static_cast<float>(*i), true;
  return false;
}
bool valueTo(const Value& v, std::string& out) {
  if (auto* s = std::get_if<std::string>(&v)) return out = *s, true;
  return false;
}

void reportBadOperationArgument(Component& c, const std::string& op) {
  c.gameObject().world().log().write("[error] operation '" + op + "' on '" + c.gameObject().path() +
                                     "' called with an argument of the wrong type");
}

// ---- scalar fields ---------------------------------------------------------

Status readScalar(const Json& j, bool& out) {
  if (!j.is_boolean()) return Status::failure("expected true or false");
  out = j.get<bool>();
  return {};
}

Status readScalar(const Json& j, int& out) {
  // 3.0 counts as a floating-point number in the JSON library and is refused, although its value
  // is whole.
  if (!j.is_number_integer()) return Status::failure("expected an integer");
  // Read at 64 bits so that the range can be tested before narrowing: 3000000000 is refused below
  // where a direct read into an int would have changed its value.
  const auto v = j.get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return Status::failure("integer out of range");
  out = static_cast<int>(v);
  return {};
}

Status readScalar(const Json& j, float& out) {
  if (!j.is_number()) return Status::failure("expected a number");
  const double v = j.get<double>();
  // Tested as a double, because casting a value beyond float's range is undefined: 1e39 fails
  // here, since the largest float is about 3.4e38.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return Status::failure("number out of range");
  out = static_cast<float>(v);
  return {};
}

Status readScalar(const Json& j, std::string& out) {
  if (!j.is_string()) return Status::failure("expected a string");
  out = j.get<std::string>();
  return {};
}

// Null empties the optional, which keeps "no string" apart from an empty string.
Status readScalar(const Json& j, std::optional<std::string>& out) {
  if (j.is_null()) return out.reset(), Status();
  if (!j.is_string()) return Status::failure("expected a string or null");
  out = j.get<std::string>();
  return {};
}

namespace {
// The caller's buffer must hold maxCount floats. Entries past the array's length are left as the
// caller set them, and a bad element is reported as the whole expected shape.
Status readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return Status::failure(std::string("expected ") + what);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!readScalar(j[i], out[i])) return Status::failure(std::string("expected ") + what);
  }
  return {};
}
}  // namespace

Status readScalar(const Json& j, Vec2& out) {
  float v[2];
  Status s = readFloats(j, v, 2, 2, "[x, y]");
  if (s) out = Vec2(v[0], v[1]);
  return s;
}

Status readScalar(const Json& j, Vec3& out) {
  float v[3];
  Status s = readFloats(j, v, 3, 3, "[x, y, z]");
  if (s) out = Vec3(v[0], v[1], v[2]);
  return s;
}

Status readScalar(const Json& j, Vec4& out) {
  float v[4];
  Status s = readFloats(j, v, 4, 4, "[x, y, z, w]");
  if (s) out = Vec4(v[0], v[1], v[2], v[3]);
  return s;
}

// The array's length picks the form: three numbers are Euler degrees, four a quaternion, which is
// normalised so that rounded numbers in a scene still give a pure rotation.
Status readScalar(const Json& j, Quat& out) {
  float v[4];
  Status s = readFloats(j, v, 3, 4, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
  if (!s) return s;
  // With three numbers v[3] was never written, so only this branch may run. In the other, w comes
  // last in the data but first in glm's constructor: [0, 0, 0, 1] becomes Quat(1, 0, 0, 0), no
  // rotation.
  if (j.size() == 3) out = math::euler(Vec3(v[0], v[1], v[2]));
  else out = glm::normalize(Quat(v[3], v[0], v[1], v[2]));
  return {};
}

Status readScalar(const Json& j, Color& out) {
  // The preset alpha of 1 survives when only three numbers are given: [1, 0, 0] reads as opaque
  // red.
  float v[4] = {0, 0, 0, 1};
  Status s = readFloats(j, v, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
  if (s) out = Color{v[0], v[1], v[2], v[3]};
  return s;
}

Status readScalar(const Json& j, Rect& out) {
  float v[4];
  Status s = readFloats(j, v, 4, 4, "a rectangle [x, y, width, height]");
  if (s) out = Rect{v[0], v[1], v[2], v[3]};
  return s;
}

Status readComponentRef(const Json& j, Ref<Component>& out, LoadContext& ctx) {
  // The callbacks run after this function has returned, so they hold the address of the reference
  // itself; the component that contains it must not move before then.
  Ref<Component>* target = &out;
  if (j.is_null()) return ctx.deferObject(j, [target](GameObject*) -> Status {
      *target = nullptr;
      return {};
    });
  if (!j.is_object() || !j.contains("component") || !j["component"].is_string())
    return Status::failure("expected a component reference {\"ref\": id, \"component\": class name} or null");
  const std::string className = j["component"].get<std::string>();
  // deferObject accepts no keys but its own, so "component" is taken out first: {"ref": 5,
  // "component": "Light"} is passed on as {"ref": 5}.
  Json objectRef = j;
  objectRef.erase("component");
  return ctx.deferObject(objectRef, [target, className](GameObject* go) -> Status {
    *target = nullptr;
    // No object is a valid outcome and leaves the reference null; an object without the named
    // component is an error.
    if (!go) return {};
    // The first component with exactly this registered class name wins; one of a derived class has
    // its own name and does not match.
    for (Component* c : go->getComponents<Component>())
      if (c->classInfo() && c->classInfo()->name == className) {
        *target = c;
        return {};
      }
    return Status::failure("object '" + go->name() + "' has no " + className + " component");
  });
}

bool jsonIsArray(const Json& j) { return j.is_array(); }
size_t jsonSize(const Json& j) { return j.size(); }
// The library does not check the index here, so i must be below jsonSize(j).
const Json& jsonAt(const Json& j, size_t i) { return j[i]; }

}  // namespace rl
