// A call of a named operation on a component of a scene object, set in scene
// data on buttons, switches and lists:
//   {"target": {"ref": 7}, "component": "menubtns", "op": "Play"}
//   {"target": {"ref": 9}, "component": "pausemenu", "op": "OnButtonClick", "arg": "Pause"}
// "component" may be left out: the first component of the object that has
// the operation receives it. "arg" is a text, number or bool; left out, the
// operation gets no argument.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/gameobject.h"
#include "platform/engine/reflect.h"
#include "platform/engine/value.h"

namespace rl {

struct OpBinding {
  Ref<GameObject> target;
  std::string component;
  std::string op;
  Value arg;
};

// Runs the bindings in order; a binding whose target is gone or lacks the
// operation logs an error naming `source` and the operation, and the rest
// still run.
void runBindings(const std::vector<OpBinding>& bindings, const Component& source);

template <>
struct FieldIO<OpBinding> {
  static Status read(const Json& j, OpBinding& out, LoadContext& ctx);
  static void copy(OpBinding& d, const OpBinding& s, const CloneMap& map);
};

}  // namespace rl
