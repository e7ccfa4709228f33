// Timed routines and delayed calls of the runtime.
#include <algorithm>

#include "engine/world.h"

namespace rl {

namespace {
// Frame times are floats summed in doubles: a wait of 0.1 s over ten frames
// of 0.01 s must end on the tenth frame, not the eleventh.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {
// Every kind but Unscaled reads the scaled clock. These are the same two clocks that
// resumeRoutines compares with a routine's `until`, so both sides must use the same one for each
// kind.
double routineClock(WaitKind kind) {
  const auto& t = World::current().time();
  return kind == WaitKind::Unscaled ? t.unscaledTime : t.time;
}
uint64_t routineFrame() { return World::current().time().frameCount; }
}  // namespace detail

// Takes over the coroutine and runs its first part inside this call. The returned id stays valid
// even if the routine has already finished; stopping it then matches nothing, because the entry's
// handle is null.
RoutineHandle World::startRoutine(Component& owner, Routine routine, std::string name) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  if (!owner.m_gameObject->m_activeInHierarchy || owner.m_destroyed) {
    // Like a routine started on an inactive object: it never runs.
    h.destroy();
    m_log.write("[error] routine '" + name + "' not started: '" + owner.m_gameObject->path() + "' is inactive");
    return {};
  }
  auto e = std::make_unique<RoutineEntry>();
  e->handle = h;
  e->owner = &owner;
  e->object = owner.m_gameObject;
  e->id = m_nextRoutineId++;
  e->name = std::move(name);
  // The entry lives on the heap, so this pointer survives a nested startRoutine that grows
  // m_routines during the resume below.
  RoutineEntry* raw = e.get();
  m_routines.push_back(std::move(e));
  // Runs at once up to its first wait.
  raw->running = true;
  h.resume();
  raw->running = false;
  RoutineHandle result{raw->id};
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& ex) {
      reportHookFailure(owner, ("routine " + raw->name).c_str(), ex.what());
    } catch (...) {
      reportHookFailure(owner, ("routine " + raw->name).c_str(), nullptr);
    }
    raw->stopRequested = true;
  }
  if (h.done() || raw->stopRequested) {
    h.destroy();
    raw->handle = {};
  }
  return result;
}


// Both id and owner must match, so a component cannot stop another's routine through its handle.
void World::stopRoutine(Component& owner, RoutineHandle handle) {
  for (auto& e : m_routines)
    if (e && e->handle && e->id == handle.id && e->owner.get() == &owner) {
      // A coroutine must not be destroyed while it executes. One that stops itself is only
      // flagged, and the code that resumed it destroys it at its next suspension.
      if (e->running) e->stopRequested = true;
      else {
        e->handle.destroy();
        e->handle = {};
      }
    }
}

// Stops every routine of this owner with that name, not just the first.
void World::stopRoutine(Component& owner, std::string_view name) {
  for (auto& e : m_routines)
    if (e && e->handle && e->name == name && e->owner.get() == &owner) {
      if (e->running) e->stopRequested = true;
      else {
        e->handle.destroy();
        e->handle = {};
      }
    }
}

void World::stopRoutines(Component& owner) {
  for (auto& e : m_routines)
    if (e && e->handle && e->owner.get() == &owner) {
      if (e->running) e->stopRequested = true;
      else {
        e->handle.destroy();
        e->handle = {};
      }
    }
}

// Matches by object rather than by owner, which covers the routines and delayed calls of all its
// components at once.
void World::cancelOwnedBy(GameObject& go) {
  for (auto& e : m_routines)
    if (e && e->handle && e->object == &go) {
      if (e->running) e->stopRequested = true;
      else {
        e->handle.destroy();
        e->handle = {};
      }
    }
  for (auto& i : m_invokes)
    if (i.object == &go) i.cancelled = true;
}

void World::resumeRoutines(bool endOfFrame) {
  const uint64_t frame = m_time.frameCount;
  // Routines started during this pass lie beyond n; they have already run to their first wait.
  const size_t n = m_routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = m_routines[i].get();
    if (!e || !e->handle) continue;
    auto& p = e->handle.promise();
    bool ready = false;
    // No frame check here: a routine that began waiting for the end of frame 10 resumes in frame
    // 10. If it waits for it again, it has had its turn and resumes in frame 11.
    if (endOfFrame) {
      ready = p.wait == WaitKind::EndOfFrame;
    } else if (p.suspendedFrame < frame) {
      switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Scaled: ready = m_time.time + kTimeEpsilon >= p.until; break;
        case WaitKind::Unscaled: ready = m_time.unscaledTime + kTimeEpsilon >= p.until; break;
        case WaitKind::EndOfFrame: break;
      }
    }
    if (!ready) continue;
    Component* owner = e->owner.get();
    if (!owner) {
      e->handle.destroy();
      e->handle = {};
      continue;
    }
    e->running = true;
    e->handle.resume();
    // The entry may have moved if the routine started others: look it up again.
    e = m_routines[i].get();
    e->running = false;
    if (e->handle.promise().error) {
      try {
        std::rethrow_exception(e->handle.promise().error);
      } catch (const std::exception& ex) {
        reportHookFailure(*owner, ("routine " + e->name).c_str(), ex.what());
      } catch (...) {
        reportHookFailure(*owner, ("routine " + e->name).c_str(), nullptr);
      }
      e->stopRequested = true;
    }
    if (e->handle.done() || e->stopRequested) {
      e->handle.destroy();
      e->handle = {};
    }
  }
  // Finished entries keep their slot until this pass, so the end-of-frame pass leaves them for the
  // next frame.
  if (!endOfFrame) {
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(), [](auto& r) { return !r || !r->handle; }),
                     m_routines.end());
  }
}

// An unknown operation is logged, while an inactive object drops the call silently. A negative
// delay counts as 0.
void World::addInvoke(Component& owner, std::string_view op, float delay, float rate) {
  if (!owner.m_class || !owner.m_class->findOp(op)) {
    m_log.write("[error] invoke: '" + owner.m_gameObject->path() + "' has no operation '" + std::string(op) + "'");
    return;
  }
  if (!owner.m_gameObject->m_activeInHierarchy) return;
  InvokeEntry e;
  e.owner = &owner;
  e.object = owner.m_gameObject;
  e.op = std::string(op);
  e.next = m_time.time + std::max(0.0f, delay);
  e.rate = rate;
  m_invokes.push_back(std::move(e));
}

// Without an op, cancels all calls of the owner. Entries are only marked, since runInvokes may be
// walking the list by index; it erases them when it ends.
void World::cancelInvoke(Component& owner, std::optional<std::string_view> op) {
  for (auto& i : m_invokes)
    if (i.owner.get() == &owner && (!op || i.op == *op)) i.cancelled = true;
}

bool World::isInvoking(const Component& owner, std::string_view op) const {
  for (auto& i : m_invokes)
    if (!i.cancelled && i.owner.get() == &owner && i.op == op) return true;
  return false;
}

void World::runInvokes() {
  // Calls added while running wait for the next frame.
  const size_t n = m_invokes.size();
  for (size_t i = 0; i < n; ++i) {
    if (m_invokes[i].cancelled || m_time.time + kTimeEpsilon < m_invokes[i].next) continue;
    Component* c = m_invokes[i].owner.get();
    if (!c) {
      m_invokes[i].cancelled = true;
      continue;
    }
    // The call may add others and reallocate m_invokes, so the name is copied and entries are
    // reached by index, never by a kept reference.
    std::string op = m_invokes[i].op;
    if (m_invokes[i].rate < 0) {
      // Marked before the call, so the operation sees itself as no longer pending and can schedule
      // itself again.
      m_invokes[i].cancelled = true;
    } else {
      // A rate of 0 repeats every frame.
      m_invokes[i].next += m_invokes[i].rate;
      // Positive rates advance from the due time, not from now: due at 1.0 with rate 0.5 and run
      // at 1.02, the next is 1.5, so lateness does not add up. After a long frame, missed calls
      // are made up one per frame.
      if (m_invokes[i].next < m_time.time && m_invokes[i].rate <= 0) m_invokes[i].next = m_time.time;
    }
    c->call(op);
  }
  m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(), [](const InvokeEntry& e) {
                    return e.cancelled;
                  }),
                  m_invokes.end());
}

}  // namespace rl
