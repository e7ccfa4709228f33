// Timed routines as C++20 coroutines. A component starts one with
// startRoutine(); inside it, `co_await` one of the waits below:
//
//   co_await WaitForSeconds{0.5f};          // scaled game time
//   co_await WaitForSecondsRealtime{1.0f};  // unscaled time
//   co_await NextFrame{};                   // resume next frame, after update
//   co_await WaitForEndOfFrame{};           // resume at the end of this frame
//
// A wait always lasts until a later frame (WaitForEndOfFrame: later in this
// one). Routines resume after every update of the frame, in start order.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace rl {

enum class WaitKind : uint8_t { None, NextFrame, Scaled, Unscaled, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;
    uint64_t suspendedFrame = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
  }
  ~Routine() { reset(); }
  Handle release() { return std::exchange(m_handle, {}); }

 private:
  void reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }
  Handle m_handle;
};

struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
double routineClock(WaitKind kind);  // the runtime's current scaled or unscaled time
uint64_t routineFrame();             // the runtime's current frame count
}  // namespace detail

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds = 0;
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Scaled;
    h.promise().until = detail::routineClock(WaitKind::Scaled) + seconds;
    h.promise().suspendedFrame = detail::routineFrame();
  }
};
struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds = 0;
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::Unscaled;
    h.promise().until = detail::routineClock(WaitKind::Unscaled) + seconds;
    h.promise().suspendedFrame = detail::routineFrame();
  }
};
struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::NextFrame;
    h.promise().suspendedFrame = detail::routineFrame();
  }
};
struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitKind::EndOfFrame;
    h.promise().suspendedFrame = detail::routineFrame();
  }
};

}  // namespace rl
