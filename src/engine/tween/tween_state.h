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

// What every frame reads comes first, then the arguments' clock and ease, so
// a running tween touches few cache lines.
struct TweenState {
  TweenType type = TweenType::None;
  bool begun = false;
  bool ended = false;
  bool backward = false;  // ping-pong leg back toward the start
  uint8_t axes = 0;       // bit 0: x, 1: y, 2: z
  uint64_t createdFrame = 0;
  double waited = 0;   // of the delay
  double elapsed = 0;  // into the current cycle
  Vec3 from{0}, to{0};    // moves and scales; scale add keeps its amount in `to` until it begins
  float alpha = 0;        // fadeTo target
  TweenArgs args;
  std::vector<FadeTarget> fades;
  std::string pathName;
  Ref<Transform> pathObject;
  std::shared_ptr<const Spline> path;
};

// Reads the start values and ends the running tweens of the same group in
// `others` (the object's tweens). False, with an error logged, when the path
// is gone or has no waypoint.
bool beginTween(TweenState& tween, GameObject& target, std::vector<TweenState>* others);
// Sets the fades' alpha or the place on the path at an eased fraction.
void applyFadeOrPath(const TweenState& tween, GameObject& target, float eased);
void writeTweened(TweenType type, bool isLocal, GameObject& target, Vec3 value, uint8_t axes);

// Sets the object to the tween's value at a fraction 0..1 of the current
// cycle. Every running tween takes this each frame, so a move or scale of
// all three axes is written here without further calls.
inline void applyTween(const TweenState& tween, GameObject& target, float fraction) {
  const float e = easeCurve(tween.args.ease, tween.backward ? 1 - fraction : fraction);
  switch (tween.type) {
    case TweenType::FadeTo:
    case TweenType::FadeFrom:
    case TweenType::MoveToPath: applyFadeOrPath(tween, target, e); return;
    default: break;
  }
  const Vec3 v = tween.from + (tween.to - tween.from) * e;
  if (tween.axes != 7) {
    writeTweened(tween.type, tween.args.isLocal, target, v, tween.axes);
    return;
  }
  Transform& t = target.transform();
  if (groupOf(tween.type) != TweenGroup::Move) t.setLocalScale(v);
  else if (tween.args.isLocal) t.setLocalPosition(v);
  else t.setPosition(v);
}
// Fade targets of the object (and its descendants when asked), with their alpha now.
std::vector<FadeTarget> collectFades(GameObject& target, bool includeChildren);

// The position or scale a tween of that type changes.
Vec3 readTweened(TweenType type, bool isLocal, GameObject& target);

}  // namespace rl::detail
