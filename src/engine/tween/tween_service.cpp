#include "engine/tween/tween_service.h"

#include <algorithm>
#include <cmath>

namespace rl {

void TweenService::afterUpdate() {
  const World::TimeState& time = m_world.time();
  const size_t n = m_live.size();
  for (size_t i = 0; i < n; ++i)
    if (TweenAnimation* a = m_live[i]) advance(*a, time.frameCount, time.deltaTime, time.unscaledDeltaTime);
  m_live.compact();
  deliverCompletions();
}

void TweenService::sceneUnloaded() {
  // The old scene's animations took themselves out when they were disabled;
  // calls still waiting for them find their targets gone and are dropped.
  m_live.compact();
}

void TweenService::advance(TweenAnimation& animation, uint64_t frame, double scaledDt, double unscaledDt) {
  // The animation's tweens and transform are all a running move or scale
  // touches; its object is reached only for the other kinds and at the ends.
  std::vector<detail::TweenState>& tweens = animation.tweens();
  Transform& transform = animation.tweenedTransform();
  bool anyEnded = false;
  for (size_t k = 0; k < tweens.size(); ++k) {
    detail::TweenState& t = tweens[k];
    if (t.ended || t.createdFrame == frame) {
      anyEnded |= t.ended;
      continue;
    }
    double dt = t.ignoreTimeScale ? unscaledDt : scaledDt;
    if (!t.begun) {
      t.waited += dt;
      if (t.waited + kEndTolerance < t.args.delay) continue;
      dt = std::max(0.0, t.waited - t.args.delay);
      if (!detail::beginTween(t, animation.gameObject(), &tweens)) {
        t.ended = anyEnded = true;
        continue;
      }
      anyEnded = true;  // it may have ended others of its kind
    }
    const double duration = t.duration;
    t.elapsed += dt;
    if (duration > 0 && t.elapsed + kEndTolerance < duration) {
      const float f = static_cast<float>(t.elapsed / duration);
      if (!detail::applyToTransform(t, transform, f)) detail::applyTween(t, animation.gameObject(), f);
      continue;
    }
    // The end of a cycle.
    GameObject& go = animation.gameObject();
    queueCompletion(t, go);
    if (t.loop == LoopType::None || duration <= 0) {
      t.ended = anyEnded = true;
      detail::applyTween(t, go, 1);
      continue;
    }
    t.elapsed = std::max(0.0, t.elapsed - duration);
    if (t.elapsed >= duration) t.elapsed = std::fmod(t.elapsed, duration);
    if (t.loop == LoopType::PingPong) t.backward = !t.backward;
    detail::applyTween(t, go, static_cast<float>(t.elapsed / duration));
  }
  if (anyEnded) std::erase_if(tweens, [](const detail::TweenState& t) { return t.ended; });
}

void TweenService::queueCompletion(const detail::TweenState& tween, GameObject& tweened) {
  if (tween.args.onComplete.empty()) return;
  Ref<GameObject> target = tween.args.onCompleteTarget ? tween.args.onCompleteTarget : Ref<GameObject>(&tweened);
  m_pending.push_back({target, tween.args.onComplete, tween.args.onCompleteArg, tweened.path()});
}

void TweenService::deliverCompletions() {
  // Calls may start tweens that end at once; their calls wait for the next step.
  std::vector<Completion> now;
  now.swap(m_pending);
  for (Completion& c : now) {
    GameObject* target = c.target.get();
    if (!target) continue;  // destroyed since: nobody to tell
    if (target->sendMessage(c.op, c.arg) == 0)
      m_world.log().write("[warning] tween completion '" + c.op + "' of '" + c.tweened + "': no component of '" +
                          target->path() + "' has that operation");
  }
}

void installTweenService(World& world) {
  registerClass<TweenAnimation>("TweenAnimation");
  world.addService(std::make_unique<TweenService>(world));
}

}  // namespace rl
