// One clear log line for a reference that scene data left empty, naming the
// class, the object and the field, so a broken scene is found without a crash.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

// Logs "[error] <Class> on '<object path>': <field> is not set" when `ref`
// is empty; returns whether it is set.
template <class R>
bool requireReference(const rl::Component& owner, const R& ref, std::string_view field) {
  if (ref) return true;
  rl::Debug::logError(owner, std::string(field) + " is not set");
  return false;
}
