/*
 * Gives each object an id of slot index and generation; freed slots are reused, latest first,
 * under a new generation.
 */
#include "platform/engine/object.h"

namespace rl {

// Slot 0 is a placeholder that no object gets, so liveCount subtracts it.
std::vector<Object::Slot> Object::s_slots(1);
std::vector<uint32_t> Object::s_free;

Object::Object() {
  uint32_t index;
  if (!s_free.empty()) {
    index = s_free.back();
    s_free.pop_back();
  } else {
    index = static_cast<uint32_t>(s_slots.size());
    s_slots.push_back({});
  }
  s_slots[index].object = this;
  m_id = {index, s_slots[index].generation};
}

Object::~Object() {
  Slot& s = s_slots[m_id.index];
  s.object = nullptr;
  ++s.generation;  // every handle to this object now reads as empty
  s_free.push_back(m_id.index);
}

size_t Object::liveCount() { return s_slots.size() - 1 - s_free.size(); }

}  // namespace rl
