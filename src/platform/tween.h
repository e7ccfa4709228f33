// The tween service: timed moves, scales and fades of an object, and moves
// along a named path of the scene, each with a duration, delay, easing, loop
// type and an optional completion call. Game code starts them like this:
//
//   Tween::moveTo(gameObject(), {.x = _val, .time = time, .ease = effectType});
//   Tween::scaleTo(*mg_LeftBL, Vec3(0.85f), {.time = 0.1f, .ease = EaseType::Linear});
//   Tween::fadeTo(*icon, 0.5f, {.time = 0, .ignoreTimeScale = true});
//   Tween::moveToPath(gameObject(), "CamCarSelection",
//                     {.time = 2, .ease = EaseType::EaseOutSine, .name = "CameraCarSelection",
//                      .onComplete = "CarSelectionUI"});
//
// How tweens behave:
// - Clock: scaled game time, or unscaled time with ignoreTimeScale. Tweens
//   advance once per frame, after update, routines and delayed calls and
//   before lateUpdate. A tween started during a frame first advances in the
//   next frame, so its elapsed time is the game time since the call.
// - Defaults: duration 1 s, no delay, ease easeOutExpo, no loop.
// - A "to" or "add" tween reads its start value when its delay is over. A
//   "from" tween puts the object at the given value at once, in the call,
//   and tweens back to the value the object had, after its delay.
// - Duration 0 with no delay takes effect at once, inside the call (also
//   while the time scale is 0); its completion call comes at the next tween
//   step. A tween of duration 0 never loops.
// - Same kind on the same object: when a tween begins (its delay over), it
//   ends every tween of its kind already running on that object, and those
//   make no completion call. The kinds are: move (moveTo, moveFrom,
//   moveToPath), scale (scaleTo, scaleFrom), scale add, fade. Tweens of
//   different kinds run side by side; tweens still in their delay are not
//   touched until they begin themselves.
// - Completion: at the end of the tween (with a loop, at the end of every
//   cycle; with ping-pong, of every leg) the operation named onComplete is
//   called by message on onCompleteTarget, or on the tweened object when that
//   is not set. Calls are made after every tween of the frame has advanced.
// - Ownership: the tweens of an object live in its TweenAnimation component,
//   added on the first tween. They stand still while the object is inactive
//   or that component is disabled, and end without a completion call when
//   the object or the component is destroyed.
// - Positions are world positions unless isLocal; scales are local scales.
//   Only the coordinates given are tweened; the others are left alone.
// - Fades set the alpha of every Fadable component of the object and, with
//   includeChildren (the default), of all its descendants, inactive ones
//   too; each keeps its own start alpha, and fadeFrom returns each to its own.
// - Paths: a path is a scene object found by name (inactive ones too) whose
//   children, in order, are the waypoints. The object moves through their
//   world positions, read when the tween begins, on a smooth curve; with
//   moveToPath (the default) the curve starts at the object's position. The
//   easing applies to the fraction of the path's length covered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/gameobject.h"
#include "platform/engine/math.h"
#include "platform/engine/reflect.h"
#include "platform/engine/value.h"

namespace rl {

// The standard easing curves, named in scene data and text by their usual
// names ("linear", "spring", "easeInQuad" ... "easeInOutElastic", "punch").
enum class EaseType : uint8_t {
  Linear,
  Spring,
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
  Punch,
};

// "none", "loop" (start over from the start value), "pingPong" (back and forth).
enum class LoopType : uint8_t { None, Loop, PingPong };

// Names are matched without regard to case; false for an unknown name.
bool parseEaseType(std::string_view name, EaseType& out);
std::string_view easeTypeName(EaseType type);
bool parseLoopType(std::string_view name, LoopType& out);
std::string_view loopTypeName(LoopType type);

// The curve's value at t in 0..1: 0 at t = 0 and 1 at t = 1 (punch: 0 at
// both ends, it shakes about the start and comes back).
float easeCurve(EaseType type, float t);

struct TweenArgs {
  // Coordinates to tween (target, origin or amount); those not given stay.
  std::optional<float> x{}, y{}, z{};
  float time = 1;   // seconds
  float delay = 0;  // seconds before the tween begins
  EaseType ease = EaseType::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  bool isLocal = false;  // moves: local position instead of world position
  std::string name{};                   // for stopByName
  std::string onComplete{};             // operation called by message at the end
  Ref<GameObject> onCompleteTarget{};   // empty: the tweened object
  Value onCompleteArg{};                // argument of the completion call
  bool includeChildren = true;          // fades: descendants too
  bool moveToPath = true;               // paths: start from the current position
  bool orientToPath = false;            // paths: face along the direction of travel
};

// Entry points for game code. Each start returns false, with an error in the
// log naming the object, when the tween cannot run (a template object, an
// unknown path, no coordinate given, a value that is not a finite number).
// A negative time or delay is read as 0, with a warning.
struct Tween {
  static bool moveTo(GameObject& target, Vec3 position, TweenArgs args = {});
  static bool moveTo(GameObject& target, TweenArgs args);  // args.x/y/z only
  static bool moveFrom(GameObject& target, Vec3 position, TweenArgs args = {});
  static bool moveFrom(GameObject& target, TweenArgs args);
  static bool moveToPath(GameObject& target, std::string_view pathName, TweenArgs args = {});
  static bool scaleTo(GameObject& target, Vec3 scale, TweenArgs args = {});
  static bool scaleTo(GameObject& target, TweenArgs args);
  static bool scaleFrom(GameObject& target, Vec3 scale, TweenArgs args = {});
  static bool scaleFrom(GameObject& target, TweenArgs args);
  static bool scaleAdd(GameObject& target, Vec3 amount, TweenArgs args = {});
  static bool scaleAdd(GameObject& target, TweenArgs args);
  static bool fadeTo(GameObject& target, float alpha, TweenArgs args = {});
  static bool fadeFrom(GameObject& target, float alpha, TweenArgs args = {});

  // Ends tweens without their completion calls.
  static void stop(GameObject& target);
  static void stopByName(GameObject& target, std::string_view name);
  static void stopByName(std::string_view name);  // on every object of the scene
  // Tweens on the object that have not ended (waiting, running or held).
  static int count(const GameObject& target);
};

// What a TweenAnimation set up in scene data plays on its first frame.
enum class TweenType : uint8_t { None, MoveTo, MoveFrom, MoveToPath, ScaleTo, ScaleFrom, ScaleAdd, FadeTo, FadeFrom };
bool parseTweenType(std::string_view name, TweenType& out);  // "moveTo", "fadeFrom", ...

namespace detail {
struct TweenState;
}

// The tween service's animation component: holds the running tweens of its
// object. Disabling it holds them, enabling it lets them go on, destroying
// it ends them. Scene data may also place one to play a tween of its own
// when it first runs (fields below); `type` "none" plays nothing.
class TweenAnimation final : public Component {
  // First, beside the component's own fields: the tween step reads these two
  // of every animation each frame.
  std::vector<detail::TweenState> m_tweens;
  Transform* m_transform = nullptr;  // the object's, kept while enabled

 public:
  TweenAnimation();
  ~TweenAnimation() override;

  TweenType type = TweenType::None;
  Vec3 value{0, 0, 0};  // target, origin or amount of moves and scales
  float alpha = 1;      // fades
  std::string path;     // moveToPath
  float time = 1;
  float delay = 0;
  EaseType easeType = EaseType::EaseOutExpo;
  LoopType loopType = LoopType::None;
  bool ignoreTimeScale = false;
  bool isLocal = false;
  std::string tweenName;
  std::string onComplete;

  int tweenCount() const;
  static void reflect(ClassBuilder<TweenAnimation>& c);

  void start() override;
  void onEnable() override;
  void onDisable() override;

  // The runtime's side: stored tweens, advanced once per frame.
  std::vector<detail::TweenState>& tweens() { return m_tweens; }
  Transform& tweenedTransform() const { return *m_transform; }
};

// Ease and loop types read from scene data by name ("easeOutBack", "pingPong").
template <>
struct FieldIO<EaseType> {
  static Status read(const Json& j, EaseType& out, LoadContext&);
  static void copy(EaseType& d, const EaseType& s, const CloneMap&) { d = s; }
};
template <>
struct FieldIO<LoopType> {
  static Status read(const Json& j, LoopType& out, LoadContext&);
  static void copy(LoopType& d, const LoopType& s, const CloneMap&) { d = s; }
};
template <>
struct FieldIO<TweenType> {
  static Status read(const Json& j, TweenType& out, LoadContext&);
  static void copy(TweenType& d, const TweenType& s, const CloneMap&) { d = s; }
};

}  // namespace rl
