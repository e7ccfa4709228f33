// One tween of an object as the runtime keeps it: what it changes, its clock
// and where it stands, and the steps that begin and apply it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/path/spline.h"
#include "platform/engine/gameobject.h"
#include "platform/fadable.h"
#include "platform/tween.h"

namespace rl::detail {

// Tweens of one group on one object replace each other when they begin.
enum class TweenGroup : uint8_t { Move, Scale, ScaleAdd, Fade };
inline TweenGroup groupOf(TweenType type) {
  switch (type) {
    case TweenType::ScaleTo:
    case TweenType::ScaleFrom: return TweenGroup::Scale;
    case TweenType::ScaleAdd: return TweenGroup::ScaleAdd;
    case TweenType::FadeTo:
    case TweenType::FadeFrom: return TweenGroup::Fade;
    default: return TweenGroup::Move;
  }
}

struct FadeTarget {
  Ref<Component> owner;  // empties when the component goes; the pointer is then never read
  Fadable* fadable = nullptr;
  float from = 0, to = 0;
};

// What a running tween reads every frame fits one cache line at its start:
// its state, the clock of its arguments (copied by setArgs), its values.
struct alignas(64) TweenState {
  TweenType type = TweenType::None;
  bool begun = false;
  bool ended = false;
  bool backward = false;  // ping-pong leg back toward the start
  uint8_t axes = 0;       // bit 0: x, 1: y, 2: z
  EaseType ease = EaseType::EaseOutExpo;
  LoopType loop = LoopType::None;
  bool ignoreTimeScale = false;
  bool isLocal = false;
  float duration = 1;
  uint64_t createdFrame = 0;
  double waited = 0;   // of the delay
  double elapsed = 0;  // into the current cycle
  Vec3 from{0}, to{0};  // moves and scales; scale add keeps its amount in `to` until it begins

  float alpha = 0;  // fadeTo target
  TweenArgs args;
  std::vector<FadeTarget> fades;
  std::string pathName;
  Ref<Transform> pathObject;
  std::shared_ptr<const Spline> path;

  void setArgs(TweenArgs a) {
    args = std::move(a);
    ease = args.ease;
    loop = args.loop;
    ignoreTimeScale = args.ignoreTimeScale;
    isLocal = args.isLocal;
    duration = args.time;
  }
};

// Reads the start values and ends the running tweens of the same group in
// `others` (the object's tweens). False, with an error logged, when the path
// is gone or has no waypoint.
bool beginTween(TweenState& tween, GameObject& target, std::vector<TweenState>* others);
// Sets the fades' alpha or the place on the path at an eased fraction.
void applyFadeOrPath(const TweenState& tween, GameObject& target, float eased);
void writeTweened(TweenType type, bool isLocal, GameObject& target, Vec3 value, uint8_t axes);

// A move or scale of all three axes at a fraction 0..1 of the current cycle,
// written straight on the transform: what most running tweens are each
// frame. False for the other kinds, which take applyTween.
inline bool applyToTransform(const TweenState& tween, Transform& transform, float fraction) {
  if (tween.axes != 7) return false;  // fades and paths have no axes
  const float e = easeCurve(tween.ease, tween.backward ? 1 - fraction : fraction);
  const Vec3 v = tween.from + (tween.to - tween.from) * e;
  if (groupOf(tween.type) != TweenGroup::Move) transform.setLocalScale(v);
  else if (tween.isLocal) transform.setLocalPosition(v);
  else transform.setPosition(v);
  return true;
}
// Sets the object to the tween's value at a fraction 0..1 of the current cycle.
inline void applyTween(const TweenState& tween, GameObject& target, float fraction) {
  if (applyToTransform(tween, target.transform(), fraction)) return;
  const float e = easeCurve(tween.ease, tween.backward ? 1 - fraction : fraction);
  if (tween.axes) writeTweened(tween.type, tween.isLocal, target, tween.from + (tween.to - tween.from) * e, tween.axes);
  else applyFadeOrPath(tween, target, e);
}
// Fade targets of the object (and its descendants when asked), with their alpha now.
std::vector<FadeTarget> collectFades(GameObject& target, bool includeChildren);

// The position or scale a tween of that type changes.
Vec3 readTweened(TweenType type, bool isLocal, GameObject& target);

}  // namespace rl::detail
