// The waypoint path mover: drives its object along a path of the scene at a
// set speed (traffic vehicles). A path is a scene object whose children, in
// order, are the waypoints; the mover follows a smooth curve (or straight
// lines) through their world positions, read when it starts.
//
// States: idle (never started, or stopped), moving, paused, finished (the
// end of a path in mode once). startMove begins at the first waypoint (or,
// with moveToPath, from where the object stands); stop holds the object
// where it is and forgets the progress; pause holds it and resume goes on
// from there. resume does nothing unless paused, pause nothing unless moving.
// The mover advances once per frame in scaled game time, after update,
// routines and delayed calls; it stands still while disabled or inactive.
//
// Scene data: {"type": "PathMover", "fields": {"pathName": "Route1",
//   "speed": 8, "loopMode": "pingPong", "faceAlongPath": true, "startOnLoad": true}}
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"
#include "platform/engine/transform.h"

namespace rl {

// "once" (stop at the end), "loop" (start over at the beginning; with
// closeLoop the path runs on from its last waypoint to its first),
// "pingPong" (back and forth).
enum class PathLoop : uint8_t { Once, Loop, PingPong };
bool parsePathLoop(std::string_view name, PathLoop& out);

enum class PathMoverState : uint8_t { Idle, Moving, Paused, Finished };

class Spline;

class PathMover final : public Component {
 public:
  PathMover();
  ~PathMover() override;

  // ---- scene data ----
  Ref<Transform> path;    // the path object; when not set, found by pathName
  std::string pathName;
  float speed = 5;        // world units per second
  PathLoop loopMode = PathLoop::Once;
  bool faceAlongPath = true;  // the object's forward follows the direction of travel
  bool startOnLoad = false;   // startMove on the first frame
  bool moveToPath = false;    // begin from the object's position instead of at the first waypoint
  bool curved = true;         // smooth curve through the waypoints, else straight lines
  bool closeLoop = false;     // the last waypoint leads back to the first

  // ---- operations (also callable by name: "startMove", "stop", "pause", "resume") ----
  // Returns false, with an error in the log, when the path cannot be found
  // or has no waypoint, or the speed is not a number of 0 or more.
  bool startMove();
  void stop();
  void pause();
  void resume();

  PathMoverState state() const { return m_state; }
  bool isMoving() const { return m_state == PathMoverState::Moving; }
  float distanceAlong() const { return m_distance; }  // from the start of the path
  float pathLength() const;

  static void reflect(ClassBuilder<PathMover>& c);
  void start() override;
  void onEnable() override;
  void onDisable() override;

  // The runtime's side: moves the object by one frame of `dt` seconds.
  void advance(float dt);

 private:
  void place();
  void startMoveOp() { startMove(); }  // the by-name form, which returns nothing

  std::unique_ptr<Spline> m_spline;
  PathMoverState m_state = PathMoverState::Idle;
  float m_distance = 0;
  bool m_backward = false;  // ping-pong leg toward the start
  uint64_t m_startFrame = 0;
};

template <>
struct FieldIO<PathLoop> {
  static Status read(const Json& j, PathLoop& out, LoadContext&);
  static void copy(PathLoop& d, const PathLoop& s, const CloneMap&) { d = s; }
};

}  // namespace rl
