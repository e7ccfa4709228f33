// One tween of an object as the runtime keeps it: what it changes, its clock
// and where it stands, and the steps that begin and apply it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/path/spline.h"
#include "platform/fadable.h"
#include "platform/tween.h"

namespace rl::detail {

// Tweens of one group on one object replace each other when they begin.
enum class TweenGroup : uint8_t { Move, Scale, ScaleAdd, Fade };
TweenGroup groupOf(TweenType type);

struct FadeTarget {
  Ref<Component> owner;  // empties when the component goes; the pointer is then never read
  Fadable* fadable = nullptr;
  float from = 0, to = 0;
};

struct TweenState {
  TweenType type = TweenType::None;
  TweenArgs args;
  uint64_t createdFrame = 0;
  double waited = 0;   // of the delay
  double elapsed = 0;  // into the current cycle
  bool begun = false;
  bool ended = false;
  bool backward = false;  // ping-pong leg back toward the start
  uint8_t axes = 0;       // bit 0: x, 1: y, 2: z
  Vec3 from{0}, to{0};    // moves and scales; scale add keeps its amount in `to` until it begins
  float alpha = 0;        // fadeTo target
  std::vector<FadeTarget> fades;
  std::string pathName;
  Ref<Transform> pathObject;
  std::shared_ptr<const Spline> path;
};

// Reads the start values and ends the running tweens of the same group in
// `others` (the object's tweens). False, with an error logged, when the path
// is gone or has no waypoint.
bool beginTween(TweenState& tween, GameObject& target, std::vector<TweenState>* others);
// Sets the object to the tween's value at a fraction 0..1 of the current cycle.
void applyTween(const TweenState& tween, GameObject& target, float fraction);
// Fade targets of the object (and its descendants when asked), with their alpha now.
std::vector<FadeTarget> collectFades(GameObject& target, bool includeChildren);

// The position or scale a tween of that type changes.
Vec3 readTweened(TweenType type, bool isLocal, GameObject& target);
void writeTweened(TweenType type, bool isLocal, GameObject& target, Vec3 value, uint8_t axes);

}  // namespace rl::detail
