// The animation component that holds an object's tweens, and the tween it
// plays when scene data sets one up.
#include "engine/tween/tween_service.h"

namespace rl {

TweenAnimation::TweenAnimation() = default;
TweenAnimation::~TweenAnimation() = default;

int TweenAnimation::tweenCount() const {
  // Ended tweens stay in m_tweens until the service's next pass erases them, so the vector's size
  // could count too many: three held with one ended give 2.
  int n = 0;
  for (const detail::TweenState& t : m_tweens)
    if (!t.ended) ++n;
  return n;
}

void TweenAnimation::reflect(ClassBuilder<TweenAnimation>& c) {
  c.field("type", &TweenAnimation::type)
      .field("value", &TweenAnimation::value)
      .field("alpha", &TweenAnimation::alpha)
      .field("path", &TweenAnimation::path)
      .field("time", &TweenAnimation::time)
      .field("delay", &TweenAnimation::delay)
      .field("easeType", &TweenAnimation::easeType)
      .field("loopType", &TweenAnimation::loopType)
      .field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
      .field("isLocal", &TweenAnimation::isLocal)
      .field("tweenName", &TweenAnimation::tweenName)
      .field("onComplete", &TweenAnimation::onComplete);
}

void TweenAnimation::start() {
  if (type == TweenType::None) return;
  const TweenArgs a{.time = time,
                    .delay = delay,
                    .ease = easeType,
                    .loop = loopType,
                    .ignoreTimeScale = ignoreTimeScale,
                    .isLocal = isLocal,
                    .name = tweenName,
                    .onComplete = onComplete};
  GameObject& go = gameObject();
  // Each kind uses one of the three scene values: path for MoveToPath, alpha for the fades, value
  // for the rest.
  switch (type) {
    case TweenType::MoveTo: Tween::moveTo(go, value, a); break;
    case TweenType::MoveFrom: Tween::moveFrom(go, value, a); break;
    case TweenType::MoveToPath: Tween::moveToPath(go, path, a); break;
    case TweenType::ScaleTo: Tween::scaleTo(go, value, a); break;
    case TweenType::ScaleFrom: Tween::scaleFrom(go, value, a); break;
    case TweenType::ScaleAdd: Tween::scaleAdd(go, value, a); break;
    case TweenType::FadeTo: Tween::fadeTo(go, alpha, a); break;
    case TweenType::FadeFrom: Tween::fadeFrom(go, alpha, a); break;
    case TweenType::None: break;
  }
}

void TweenAnimation::onEnable() {
  m_transform = &transform();
  // Without a tween service nothing tracks the component, and the tweens it holds do not advance.
  if (auto* s = World::of(gameObject()).service<TweenService>()) s->track(*this);
}

void TweenAnimation::onDisable() {
  // The service is handed a plain pointer, so the component has to leave its list before it is
  // freed. The tweens stay in m_tweens with their clocks standing still, and go on from there once
  // the component is enabled again.
  if (auto* s = World::of(gameObject()).service<TweenService>()) s->untrack(*this);
}

}  // namespace rl
