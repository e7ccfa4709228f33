// The tween service of a World: advances the tweens of every live
// TweenAnimation once per frame, after update, routines and delayed calls,
// and then makes the completion calls of the tweens that ended.
#pragma once

#include <string>
#include <vector>

#include "engine/live_list.h"
#include "engine/tween/tween_state.h"
#include "engine/world.h"

namespace rl {

class TweenService final : public Service {
 public:
  explicit TweenService(World& world) : m_world(world) {}

  void afterUpdate() override;
  void sceneUnloaded() override;

  void track(TweenAnimation& animation) { m_live.add(&animation); }
  void untrack(TweenAnimation& animation) { m_live.remove(&animation); }
  // The tween's completion call, made at the end of the next tween step.
  void queueCompletion(const detail::TweenState& tween, GameObject& tweened);
  World& world() const { return m_world; }

  // Tolerance for a tween that ends on a frame boundary: float frame times
  // add up to a little less than the duration.
  static constexpr double kEndTolerance = 1e-5;

 private:
  struct Completion {
    Ref<GameObject> target;
    std::string op;
    Value arg;
    std::string tweened;  // path of the tweened object, for the warning
  };
  void advance(TweenAnimation& animation, uint64_t frame, double scaledDt, double unscaledDt);
  void deliverCompletions();

  World& m_world;
  LiveList<TweenAnimation> m_live;
  std::vector<Completion> m_pending;
};

// Adds the tween service to the world and registers its component class.
void installTweenService(World& world);

}  // namespace rl
