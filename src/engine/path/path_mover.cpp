// The waypoint path mover: follows its path at a set speed, with the loop
// modes once, loop and ping-pong.
#include <cmath>

#include "engine/named_enum.h"
#include "engine/path/path_mover_service.h"
#include "engine/path/spline.h"
#include "engine/path/waypoint_path.h"

namespace rl {

namespace {

// Two words mean Once. A lookup by value stops at the first match, so "once" has to stay ahead of
// "none" to be the name given for it.
constexpr EnumName<PathLoop> kLoopNames[] = {
    {"once", PathLoop::Once},
    {"loop", PathLoop::Loop},
    {"pingPong", PathLoop::PingPong},
    {"none", PathLoop::Once},
};

}  // namespace

bool parsePathLoop(std::string_view name, PathLoop& out) { return parseEnumName(name, kLoopNames, out); }

Status FieldIO<PathLoop>::read(const Json& j, PathLoop& out, LoadContext&) {
  return readEnumField(j, kLoopNames, "a loop mode (once, loop, pingPong)", out);
}

// Spline is a complete type here, which deleting a unique_ptr to it requires.
PathMover::PathMover() = default;
PathMover::~PathMover() = default;

void PathMover::reflect(ClassBuilder<PathMover>& c) {
  c.field("path", &PathMover::path)
      .field("pathName", &PathMover::pathName)
      .field("speed", &PathMover::speed)
      .field("loopMode", &PathMover::loopMode)
      .field("faceAlongPath", &PathMover::faceAlongPath)
      .field("startOnLoad", &PathMover::startOnLoad)
      .field("moveToPath", &PathMover::moveToPath)
      .field("curved", &PathMover::curved)
      .field("closeLoop", &PathMover::closeLoop)
      .op("startMove", &PathMover::startMoveOp)
      .op("stop", &PathMover::stop)
      .op("pause", &PathMover::pause)
      .op("resume", &PathMover::resume);
}

float PathMover::pathLength() const { return m_spline ? m_spline->length() : 0.0f; }

// Every check comes before the first change of state, so a failed start logs its reason, returns
// false and leaves a move already under way untouched. The points and shape are fixed here; speed
// and loopMode are read again on each advance.
bool PathMover::startMove() {
  World& world = gameObject().world();
  auto fail = [&](const std::string& problem) {
    Debug::logError(*this, problem);
    return false;
  };
  // NaN passes a plain "below 0" test, so finiteness is checked as well.
  if (!std::isfinite(speed) || speed < 0) return fail("speed must be a number of 0 or more");
  Transform* p = path.get();
  if (!p && !pathName.empty()) p = findWaypointPath(world, pathName);
  if (!p) return fail(pathName.empty() ? "no path set" : "no path named '" + pathName + "' in the scene");
  std::vector<Vec3> points = waypointPositions(*p);
  if (points.empty()) return fail("path '" + p->gameObject().name() + "' has no waypoints");
  // The current position becomes the first point, so the object travels to the first waypoint
  // instead of jumping there. With Loop or PingPong that point stays part of every lap.
  if (moveToPath) points.insert(points.begin(), transform().position());
  m_spline = std::make_unique<Spline>(std::move(points), curved, closeLoop);
  m_distance = 0;
  m_backward = false;
  m_startFrame = world.time().frameCount;
  m_state = PathMoverState::Moving;
  place();
  return true;
}

// The object stays where it is. resume() acts only on Paused, so after this only a new startMove()
// gets it going again.
void PathMover::stop() {
  m_state = PathMoverState::Idle;
  m_distance = 0;
  m_backward = false;
}

void PathMover::pause() {
  if (m_state == PathMoverState::Moving) m_state = PathMoverState::Paused;
}

void PathMover::resume() {
  if (m_state == PathMoverState::Paused) m_state = PathMoverState::Moving;
}

void PathMover::start() {
  if (startOnLoad) startMove();
}

void PathMover::onEnable() {
  if (auto* s = gameObject().world().service<PathMoverService>()) s->track(*this);
}

void PathMover::onDisable() {
  if (auto* s = gameObject().world().service<PathMoverService>()) s->untrack(*this);
}

void PathMover::advance(float dt) {
  // A start during this frame counts from the frame's own time.
  if (m_state != PathMoverState::Moving || m_startFrame == gameObject().world().time().frameCount) return;
  // Moving is set only after startMove() has built the spline, or by resume() from a pause of such
  // a move, so m_spline is not null here.
  const float length = m_spline->length();
  // Without this, fmod by a zero length would give NaN as the distance.
  if (length <= 0) {
    if (loopMode == PathLoop::Once) m_state = PathMoverState::Finished;
    return;
  }
  const float step = speed * dt;
  switch (loopMode) {
    case PathLoop::Once:
      m_distance += step;
      if (m_distance >= length) {
        m_distance = length;
        m_state = PathMoverState::Finished;
      }
      break;
    case PathLoop::Loop:
      // The overshoot carries into the next lap: length 10, distance 9 and step 3 give 2.
      m_distance = std::fmod(m_distance + step, length);
      break;
    case PathLoop::PingPong: {
      // Unfold the back-and-forth into one lap of twice the length.
      float lap = std::fmod((m_backward ? 2 * length - m_distance : m_distance) + step, 2 * length);
      // With length 10, going forward at 9 with step 3 gives lap 12, so the mover is now heading
      // back at 8. Heading back at 1, the same step gives 19 + 3 = 22, wrapped to 2, forward
      // again.
      m_backward = lap > length;
      m_distance = m_backward ? 2 * length - lap : lap;
      break;
    }
  }
  place();
}

void PathMover::place() {
  Transform& t = transform();
  t.setPosition(m_spline->pointAt(m_distance));
  if (!faceAlongPath) return;
  const Vec3 dir = m_spline->directionAt(m_distance) * (m_backward ? -1.0f : 1.0f);
  // A zero direction gives no rotation to look along, so the old one stays.
  if (dir != Vec3(0)) t.setRotation(math::lookRotation(dir));
}

}  // namespace rl
