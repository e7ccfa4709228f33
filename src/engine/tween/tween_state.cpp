/*
 * Takes a tween's start values when it begins, after its delay, and writes its values to the
 * object from then on. Moves and scales work on the transform; fades and paths keep their own
 * targets and go through applyFadeOrPath. A tween has to get through beginTween before it is
 * applied, or its start values, fade targets or path are not there yet.
 */
#include "engine/tween/tween_state.h"

#include "engine/path/waypoint_path.h"
#include "engine/world.h"

namespace rl::detail {

Vec3 readTweened(TweenType type, bool isLocal, GameObject& target) {
  Transform& t = target.transform();
  if (groupOf(type) != TweenGroup::Move) return t.localScale();
  return isLocal ? t.localPosition() : t.position();
}

void writeTweened(TweenType type, bool isLocal, GameObject& target, Vec3 value, uint8_t axes) {
  // Only a tween of some axes needs the others' current value.
  Vec3 v = value;
  if (axes != 7) {
    v = readTweened(type, isLocal, target);
    // Bit a of axes stands for component a: with axes 5 (x and z), y keeps what the object has
    // now.
    for (int a = 0; a < 3; ++a)
      if (axes & (1 << a)) v[a] = value[a];
  }
  Transform& t = target.transform();
  if (groupOf(type) != TweenGroup::Move) t.setLocalScale(v);
  else if (isLocal) t.setLocalPosition(v);
  else t.setPosition(v);
}

std::vector<FadeTarget> collectFades(GameObject& target, bool includeChildren) {
  std::vector<Fadable*> found =
      includeChildren ? target.getComponentsInChildren<Fadable>(true) : target.getComponents<Fadable>();
  std::vector<FadeTarget> out;
  out.reserve(found.size());
  // A Fadable that is no Component is passed over, as there would be no owner to show when the
  // pointer has gone stale.
  for (Fadable* f : found)
    if (auto* c = dynamic_cast<Component*>(f)) out.push_back({c, f, f->alpha(), f->alpha()});
  return out;
}

namespace {

bool beginPath(TweenState& tween, GameObject& target) {
  Transform* path = tween.pathObject.get();
  std::vector<Vec3> points;
  if (path) points = waypointPositions(*path);
  if (points.empty()) {
    World::of(target).log().write("[error] tween path '" + tween.pathName + "' for '" + target.path() + "' " +
                               (path ? "has no waypoints" : "is gone"));
    return false;
  }
  // Added after the check for no points, so an empty path still fails. Waypoints A and B with the
  // object at P make P, A, B; without P the object jumps to A.
  if (tween.args.moveToPath) points.insert(points.begin(), target.transform().position());
  tween.path = std::make_shared<const Spline>(std::move(points), true, false);
  return true;
}

}  // namespace

bool beginTween(TweenState& tween, GameObject& target, std::vector<TweenState>* others) {
  // The others are only marked, because TweenService::advance is walking this same vector and
  // erases them afterwards. Tweens still in their delay are left alone.
  if (others)
    for (TweenState& o : *others)
      if (&o != &tween && o.begun && !o.ended && groupOf(o.type) == groupOf(tween.type)) o.ended = true;
  tween.begun = true;
  switch (tween.type) {
    case TweenType::MoveTo:
    case TweenType::ScaleTo: tween.from = readTweened(tween.type, tween.args.isLocal, target); break;
    case TweenType::ScaleAdd:
      tween.from = readTweened(tween.type, tween.args.isLocal, target);
      // Until now `to` held the amount: scale 2 with 0.5 to add ends at 2.5.
      tween.to = tween.from + tween.to;
      break;
    case TweenType::FadeTo:
      tween.fades = collectFades(target, tween.args.includeChildren);
      for (FadeTarget& f : tween.fades) f.to = tween.alpha;
      break;
    case TweenType::MoveToPath:
      if (!beginPath(tween, target)) return false;
      break;
    default: break;  // "from" tweens took their values in the call
  }
  return true;
}

void applyFadeOrPath(const TweenState& tween, GameObject& target, float e) {
  switch (tween.type) {
    case TweenType::FadeTo:
    case TweenType::FadeFrom:
      for (const FadeTarget& f : tween.fades)
        if (f.owner) f.fadable->setAlpha(f.from + (f.to - f.from) * e);
      return;
    case TweenType::MoveToPath: {
      if (!tween.path) return;
      const float d = e * tween.path->length();
      Transform& t = target.transform();
      t.setPosition(tween.path->pointAt(d));
      if (tween.args.orientToPath) {
        // On the way back the direction is turned round so that the object faces where it goes. A
        // zero direction gives no facing and leaves the rotation as it was.
        Vec3 dir = tween.path->directionAt(d) * (tween.backward ? -1.0f : 1.0f);
        if (dir != Vec3(0)) t.setRotation(math::lookRotation(dir));
      }
      return;
    }
    default: return;
  }
}

}  // namespace rl::detail
