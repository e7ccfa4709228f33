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
  ClassInfo* raw = info.get();
  m_classes.push_back(std::move(info));
  m_byName[name] = raw;
  m_byType[type] = raw;
  return *raw;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = m_byName.find(std::string(name));
  return it == m_byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
  auto it = m_byType.find(type);
  return it == m_byType.end() ? nullptr : it->second;
}

bool valueTo(const Value& v, bool& out) {
  if (auto* b = std::get_if<bool>(&v)) return out = *b, true;
  return false;
}
bool valueTo(const Value& v, int& out) {
  if (auto* i = std::get_if<int>(&v)) return out = *i, true;
  return false;
}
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

std::string readScalar(const Json& j, bool& out) {
  if (!j.is_boolean()) return "expected true or false";
  out = j.get<bool>();
  return {};
}

std::string readScalar(const Json& j, int& out) {
  if (!j.is_number_integer()) return "expected an integer";
  const auto v = j.get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return "integer out of range";
  out = static_cast<int>(v);
  return {};
}

std::string readScalar(const Json& j, float& out) {
  if (!j.is_number()) return "expected a number";
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return "number out of range";
  out = static_cast<float>(v);
  return {};
}

std::string readScalar(const Json& j, std::string& out) {
  if (!j.is_string()) return "expected a string";
  out = j.get<std::string>();
  return {};
}

std::string readScalar(const Json& j, std::optional<std::string>& out) {
  if (j.is_null()) return out.reset(), std::string();
  if (!j.is_string()) return "expected a string or null";
  out = j.get<std::string>();
  return {};
}

namespace {
std::string readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return std::string("expected ") + what;
  for (size_t i = 0; i < j.size(); ++i) {
    std::string err = readScalar(j[i], out[i]);
    if (!err.empty()) return std::string("expected ") + what;
  }
  return {};
}
}  // namespace

std::string readScalar(const Json& j, Vec2& out) {
  float v[2];
  std::string err = readFloats(j, v, 2, 2, "[x, y]");
  if (err.empty()) out = Vec2(v[0], v[1]);
  return err;
}

std::string readScalar(const Json& j, Vec3& out) {
  float v[3];
  std::string err = readFloats(j, v, 3, 3, "[x, y, z]");
  if (err.empty()) out = Vec3(v[0], v[1], v[2]);
  return err;
}

std::string readScalar(const Json& j, Vec4& out) {
  float v[4];
  std::string err = readFloats(j, v, 4, 4, "[x, y, z, w]");
  if (err.empty()) out = Vec4(v[0], v[1], v[2], v[3]);
  return err;
}

std::string readScalar(const Json& j, Quat& out) {
  float v[4];
  std::string err = readFloats(j, v, 3, 4, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
  if (!err.empty()) return err;
  if (j.size() == 3) out = math::euler(Vec3(v[0], v[1], v[2]));
  else out = glm::normalize(Quat(v[3], v[0], v[1], v[2]));
  return {};
}

std::string readScalar(const Json& j, Color& out) {
  float v[4] = {0, 0, 0, 1};
  std::string err = readFloats(j, v, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
  if (err.empty()) out = Color{v[0], v[1], v[2], v[3]};
  return err;
}

std::string readScalar(const Json& j, Rect& out) {
  float v[4];
  std::string err = readFloats(j, v, 4, 4, "a rectangle [x, y, width, height]");
  if (err.empty()) out = Rect{v[0], v[1], v[2], v[3]};
  return err;
}

std::string readComponentRef(const Json& j, Ref<Component>& out, LoadContext& ctx) {
  Ref<Component>* target = &out;
  if (j.is_null()) return ctx.deferObject(j, [target](GameObject*) -> std::string {
      *target = nullptr;
      return {};
    });
  if (!j.is_object() || !j.contains("component") || !j["component"].is_string())
    return "expected a component reference {\"ref\": id, \"component\": class name} or null";
  const std::string className = j["component"].get<std::string>();
  Json objectRef = j;
  objectRef.erase("component");
  return ctx.deferObject(objectRef, [target, className](GameObject* go) -> std::string {
    *target = nullptr;
    if (!go) return {};
    for (Component* c : go->getComponents<Component>())
      if (c->classInfo() && c->classInfo()->name == className) {
        *target = c;
        return {};
      }
    return "object '" + go->name() + "' has no " + className + " component";
  });
}

bool jsonIsArray(const Json& j) { return j.is_array(); }
size_t jsonSize(const Json& j) { return j.size(); }
const Json& jsonAt(const Json& j, size_t i) { return j[i]; }

}  // namespace rl
