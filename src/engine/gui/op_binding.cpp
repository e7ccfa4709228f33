/*
 * Reads, copies and runs calls that data describes by name: a target object, an optional class
 * name, an operation and an argument. Reading checks the JSON at once but leaves the target to a
 * deferred step, which tests it with the same component lookup that running uses. Running repeats
 * that lookup each time, so a target that has gone since loading is logged and skipped.
 */
#include "platform/gui/op_binding.h"

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace rl {

namespace {

// The component of `go` that receives the binding, or nullptr.
Component* receiver(GameObject& go, const std::string& className, const std::string& op) {
  // The first match in component order wins. An empty class name accepts any class, and a
  // component of the right class without the operation does not end the search.
  for (auto& c : go.components()) {
    const ClassInfo* info = c->classInfo();
    if (!info || (!className.empty() && info->name != className)) continue;
    if (info->findOp(op)) return c.get();
  }
  return nullptr;
}

std::string describe(const std::string& className, const std::string& op) {
  return (className.empty() ? std::string("any component") : "'" + className + "'") + " with operation '" + op + "'";
}

}  // namespace

void runBindings(const std::vector<OpBinding>& bindings, const Component& source) {
  for (const OpBinding& b : bindings) {
    GameObject* go = b.target.get();
    Component* c = go ? receiver(*go, b.component, b.op) : nullptr;
    if (!c) {
      source.gameObject().world().log().write(
          "[error] '" + source.gameObject().path() + "': bound call of " + describe(b.component, b.op) +
          (go ? " not found on '" + go->path() + "'" : " has no target object (gone or never set)"));
      // One broken binding does not stop the ones after it.
      continue;
    }
    c->call(b.op, b.arg);
  }
}

Status FieldIO<OpBinding>::read(const Json& j, OpBinding& out, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("op") || !j["op"].is_string())
    return Status::failure("a binding must be {\"target\": {\"ref\": id}, \"component\": name, \"op\": name, \"arg\": value}");
  // Unknown keys fail the load, so a misspelt optional key such as "componet" is reported instead
  // of being silently left out.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "component" && it.key() != "op" && it.key() != "arg")
      return Status::failure("unknown key '" + it.key() + "' in a binding");
  out.op = j["op"].get<std::string>();
  out.component.clear();
  if (j.contains("component")) {
    if (!j["component"].is_string()) return Status::failure("a binding's 'component' must be a class name");
    out.component = j["component"].get<std::string>();
  }
  // Cleared first, so a missing or null 'arg' leaves no argument even when out held one before.
  out.arg = std::monostate{};
  if (j.contains("arg")) {
    const Json& a = j["arg"];
    // Integers are tested before general numbers because is_number is true for both: 3 is stored
    // as an int, 3.0 as a float.
    if (a.is_string()) out.arg = a.get<std::string>();
    else if (a.is_boolean()) out.arg = a.get<bool>();
    else if (a.is_number_integer()) {
      int v = 0;
      if (Status s = readScalar(a, v); !s) return s.within("binding 'arg': ");
      out.arg = v;
    } else if (a.is_number()) {
      float v = 0;
      if (Status s = readScalar(a, v); !s) return s.within("binding 'arg': ");
      out.arg = v;
    } else if (!a.is_null()) {
      return Status::failure("a binding's 'arg' must be a text, a number or true/false");
    }
  }
  if (!j.contains("target") || j["target"].is_null()) return Status::failure("a binding needs a 'target' object");
  // The deferred step writes through this pointer, so out must stay alive at the same address
  // until that step has run.
  OpBinding* target = &out;
  return ctx.deferObject(j["target"], [target](GameObject* go) -> Status {
    if (!go) return Status::failure("a binding needs a 'target' object");
    if (!receiver(*go, target->component, target->op))
      return Status::failure("binding target '" + go->name() + "' has no " + describe(target->component, target->op));
    target->target = go;
    return {};
  });
}

void FieldIO<OpBinding>::copy(OpBinding& d, const OpBinding& s, const CloneMap& map) {
  d.component = s.component;
  d.op = s.op;
  d.arg = s.arg;
  FieldIO<Ref<GameObject>>::copy(d.target, s.target, map);
}

}  // namespace rl
