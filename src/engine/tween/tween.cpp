// Tween: the game's entry points, which check the request, take the values
// a "from" tween needs at once and hand the tween to the object's animation.
#include <cmath>

#include "engine/path/waypoint_path.h"
#include "engine/tween/tween_service.h"

namespace rl {

namespace {

using detail::TweenState;

void logError(GameObject& go, std::string_view what, const std::string& problem) {
  World::of(go).log().write("[error] tween " + std::string(what) + " on '" + go.path() + "': " + problem);
}

// A coordinate left out passes, so only the given ones can fail.
bool finite(const std::optional<float>& v) { return !v || std::isfinite(*v); }

// Checks what every tween needs; negative times are read as 0.
bool checkArgs(GameObject& go, std::string_view what, TweenArgs& args) {
  if (go.isTemplate()) {
    logError(go, what, "a template cannot be tweened");
    return false;
  }
  // This has to come before the clamp below, which tests only for values under 0: NaN compares
  // false there and would slip through, as would positive infinity.
  if (!std::isfinite(args.time) || !std::isfinite(args.delay) || !finite(args.x) || !finite(args.y) ||
      !finite(args.z)) {
    logError(go, what, "time, delay and coordinates must be finite numbers");
    return false;
  }
  if (args.time < 0 || args.delay < 0) {
    World::of(go).log().write("[warning] tween " + std::string(what) + " on '" + go.path() +
                           "': a negative time or delay is read as 0");
    // The caller's args are changed in place, so a time of -2 goes on as 0 and launch treats the
    // tween as instant.
    args.time = std::max(args.time, 0.0f);
    args.delay = std::max(args.delay, 0.0f);
  }
  return true;
}

// A move or scale on the coordinates that the arguments give.
bool vectorTween(GameObject& go, std::string_view what, TweenType type, TweenArgs& args, TweenState& out) {
  if (!checkArgs(go, what, args)) return false;
  const std::optional<float> axes[3] = {args.x, args.y, args.z};
  for (int a = 0; a < 3; ++a)
    if (axes[a]) {
      // Bit 0 stands for x, bit 1 for y and bit 2 for z: x and z given make 5. A mask still 0
      // after the loop means no coordinate was given.
      out.axes |= static_cast<uint8_t>(1 << a);
      out.to[a] = *axes[a];
    }
  if (!out.axes) {
    logError(go, what, "no coordinate given");
    return false;
  }
  out.type = type;
  return true;
}

// "From" tweens: the given values become the start, the object's present
// values the end, and the object jumps to the start at once.
void takeFromValues(GameObject& go, TweenState& t) {
  // The given values must leave `to` before the object's present ones overwrite it. The write gets
  // the axis mask, since only those axes of `from` hold requested values.
  t.from = t.to;
  t.to = detail::readTweened(t.type, t.args.isLocal, go);
  detail::writeTweened(t.type, t.args.isLocal, go, t.from, t.axes);
}

// Sets all three axes, replacing any coordinates already in the args.
TweenArgs withVector(TweenArgs args, Vec3 v) {
  args.x = v.x;
  args.y = v.y;
  args.z = v.z;
  return args;
}

void dropEnded(TweenAnimation& a) {
  std::erase_if(a.tweens(), [](const TweenState& t) { return t.ended; });
}

// Begins the tween now when it has no delay, then hands it to the object's animation.
bool launch(GameObject& go, TweenState tween) {
  auto* service = World::of(go).service<TweenService>();
  if (!service) {
    logError(go, "start", "this world has no tween service");
    return false;
  }
  tween.createdFrame = World::of(go).time().frameCount;
  // May be null. The component is added only further down, when a tween has to be kept, so an
  // instant tween does not add one to the object.
  auto* animation = go.getComponent<TweenAnimation>();
  if (tween.args.delay <= 0) {
    // beginTween is given the object's present tweens, or null without an animation component. If
    // it returns false, the new tween is dropped and nothing is stored. Otherwise entries marked
    // as ended are removed before the new one is appended.
    if (!detail::beginTween(tween, go, animation ? &animation->tweens() : nullptr)) return false;
    if (animation) dropEnded(*animation);
    // With no time to run, the end value (progress 1) is applied now, the completion is queued
    // with the service and the tween never enters the list. With a time of 2, progress 0 is
    // applied instead and the tween is kept.
    if (tween.args.time <= 0) {
      detail::applyTween(tween, go, 1);
      service->queueCompletion(tween, go);
      return true;
    }
    detail::applyTween(tween, go, 0);
  }
  // A tween with a delay arrives here without having begun; one without a delay has already had
  // its start applied.
  if (!animation) animation = go.addComponent<TweenAnimation>();
  animation->tweens().push_back(std::move(tween));
  return true;
}

bool startVector(GameObject& go, std::string_view what, TweenType type, TweenArgs args, bool from) {
  TweenState t;
  if (!vectorTween(go, what, type, args, t)) return false;
  // The args are stored first because takeFromValues reads isLocal from the state. It runs before
  // launch looks at the delay, so a delayed "from" tween puts the object at its start values right
  // away.
  t.setArgs(std::move(args));
  if (from) takeFromValues(go, t);
  return launch(go, std::move(t));
}

bool startFade(GameObject& go, std::string_view what, TweenType type, float alpha, TweenArgs args) {
  if (!checkArgs(go, what, args)) return false;
  if (!std::isfinite(alpha)) {
    logError(go, what, "the alpha must be a finite number");
    return false;
  }
  TweenState t;
  t.type = type;
  t.setArgs(std::move(args));
  t.alpha = alpha;
  // Only a FadeFrom gathers its targets here, as it must set the start alpha at once even when a
  // delay follows. For a FadeTo the list is still empty when launch gets it.
  if (type == TweenType::FadeFrom) {
    t.fades = detail::collectFades(go, t.args.includeChildren);
    for (detail::FadeTarget& f : t.fades) {
      f.from = alpha;
      f.fadable->setAlpha(alpha);
    }
  }
  return launch(go, std::move(t));
}

}  // namespace

bool Tween::moveTo(GameObject& target, Vec3 position, TweenArgs args) {
  return moveTo(target, withVector(std::move(args), position));
}
bool Tween::moveTo(GameObject& target, TweenArgs args) {
  return startVector(target, "moveTo", TweenType::MoveTo, std::move(args), false);
}
bool Tween::moveFrom(GameObject& target, Vec3 position, TweenArgs args) {
  return moveFrom(target, withVector(std::move(args), position));
}
bool Tween::moveFrom(GameObject& target, TweenArgs args) {
  return startVector(target, "moveFrom", TweenType::MoveFrom, std::move(args), true);
}
bool Tween::scaleTo(GameObject& target, Vec3 scale, TweenArgs args) {
  return scaleTo(target, withVector(std::move(args), scale));
}
bool Tween::scaleTo(GameObject& target, TweenArgs args) {
  return startVector(target, "scaleTo", TweenType::ScaleTo, std::move(args), false);
}
bool Tween::scaleFrom(GameObject& target, Vec3 scale, TweenArgs args) {
  return scaleFrom(target, withVector(std::move(args), scale));
}
bool Tween::scaleFrom(GameObject& target, TweenArgs args) {
  return startVector(target, "scaleFrom", TweenType::ScaleFrom, std::move(args), true);
}
bool Tween::scaleAdd(GameObject& target, Vec3 amount, TweenArgs args) {
  return scaleAdd(target, withVector(std::move(args), amount));
}
bool Tween::scaleAdd(GameObject& target, TweenArgs args) {
  // The amount travels in `to` just as given, and no start value is read here.
  return startVector(target, "scaleAdd", TweenType::ScaleAdd, std::move(args), false);
}

bool Tween::fadeTo(GameObject& target, float alpha, TweenArgs args) {
  return startFade(target, "fadeTo", TweenType::FadeTo, alpha, std::move(args));
}
bool Tween::fadeFrom(GameObject& target, float alpha, TweenArgs args) {
  return startFade(target, "fadeFrom", TweenType::FadeFrom, alpha, std::move(args));
}

bool Tween::moveToPath(GameObject& target, std::string_view pathName, TweenArgs args) {
  if (!checkArgs(target, "moveToPath", args)) return false;
  // The path is looked up at the call, so an unknown name fails now and not after the delay. The
  // state keeps both the name and the object found.
  Transform* path = findWaypointPath(World::of(target), pathName);
  if (!path) {
    logError(target, "moveToPath", "no path named '" + std::string(pathName) + "' in the scene");
    return false;
  }
  TweenState t;
  t.type = TweenType::MoveToPath;
  t.setArgs(std::move(args));
  t.pathName = std::string(pathName);
  t.pathObject = path;
  return launch(target, std::move(t));
}

// Running and delayed tweens are dropped alike. No end value is applied and no completion is
// queued here, and the emptied component stays on the object.
void Tween::stop(GameObject& target) {
  if (auto* a = target.getComponent<TweenAnimation>()) a->tweens().clear();
}

void Tween::stopByName(GameObject& target, std::string_view name) {
  if (auto* a = target.getComponent<TweenAnimation>())
    std::erase_if(a->tweens(), [&](const TweenState& t) { return t.args.name == name; });
}

// Without a current world the call does nothing; otherwise each animation found goes through the
// per-object overload, which removes only the tweens whose name matches exactly.
void Tween::stopByName(std::string_view name) {
  World* world = World::currentOrNull();
  if (!world) return;
  for (TweenAnimation* a : world->findObjectsOfType<TweenAnimation>(true)) stopByName(a->gameObject(), name);
}

// An object that has no animation component counts as 0.
int Tween::count(const GameObject& target) {
  auto* a = target.getComponent<TweenAnimation>();
  return a ? a->tweenCount() : 0;
}

}  // namespace rl
