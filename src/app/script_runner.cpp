/*
 * Plays the script by frame count: begin gets the input queue and runs the commands due at time 0,
 * and after each frame endFrame runs those that have come due and then steers. Key and touch
 * events are queued under frame numbers, while axis values, teleports and quit requests are
 * applied at once. One drive can be active at a time, and it lasts over many frames until it
 * arrives, times out or loses the vehicle. validate has to pass before begin.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <cmath>

#include "app/tap_point.h"
#include "backends/headless/frame_input_queue.h"
#include "controls/steering_gui.h"
#include "state/static_variables.h"
#include "platform/gui.h"
#include "platform/physics.h"
#include "platform/virtual_input.h"

namespace app {

namespace {

rl::GameObject* activeNamed(const rl::World& world, const std::string& name) { return world.find(name); }

}  // namespace

ScriptRunner::ScriptRunner(rl::World& world, std::vector<ScriptCommand> commands, int fps)
    : m_world(world), m_commands(std::move(commands)), m_fps(fps) {}

// run dereferences the key code without testing it, so an unknown name has to be refused here.
rl::Status ScriptRunner::validate() const {
  for (const ScriptCommand& c : m_commands)
    if ((c.kind == ScriptCommand::Kind::Key || c.kind == ScriptCommand::Kind::KeyHold) && !rl::keyCodeFromName(c.name))
      return rl::Status::failure("input script line " + std::to_string(c.line) + ": unknown key '" + c.name + "'");
  return {};
}

// Rounds to the nearest frame but gives at least 1, so that a release comes after the frame of its
// press: at 60 fps, 0.5 s is 30 frames and 0.001 s is 1.
uint64_t ScriptRunner::framesFor(double seconds) const {
  return std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(seconds * m_fps)));
}

void ScriptRunner::begin() {
  m_input = &rl::useFrameInputQueue(m_world);
  runDue(0);
}

// Commands go first so that a drive started now already sets the controls for the next frame.
void ScriptRunner::endFrame() {
  if (m_failure) return;
  const uint64_t done = m_world.time().frameCount;
  runDue(done);
  steer(done);
}

bool ScriptRunner::finished() const {
  return m_next >= m_commands.size() && !m_drive && m_world.time().frameCount >= m_busyUntil;
}

// At 60 fps a command at 0.51 waits while 30 frames are done (0.5 s) and runs at 31 (0.517 s), its
// events starting in frame 32. The 1e-9 keeps rounding from delaying a command by a frame.
void ScriptRunner::runDue(uint64_t framesDone) {
  // A command at time t acts in the first frame that starts at or after t.
  const double now = static_cast<double>(framesDone) / m_fps + 1e-9;
  while (!m_failure && m_next < m_commands.size() && m_commands[m_next].at <= now) run(m_commands[m_next++], framesDone + 1);
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
  m_failure = "input script line " + std::to_string(c.line) + ": " + what;
  m_world.log().write("[automation] " + *m_failure);
  m_world.requestQuit();
}

void ScriptRunner::run(const ScriptCommand& c, uint64_t frame) {
  using K = ScriptCommand::Kind;
  auto busy = [&](uint64_t f) { m_busyUntil = std::max(m_busyUntil, f); };
  switch (c.kind) {
    case K::Tap:
    case K::Hold: {
      auto p = tapPoint(m_world, c.name);
      if (!p) return fail(c, "no active screen texture, button or text named '" + c.name + "'");
      // Ids rotate through 0 to 9 so that overlapping holds get different fingers; the eleventh
      // press takes 0 again.
      const int finger = m_nextFinger++ % 10;
      const uint64_t up = frame + (c.kind == K::Tap ? 1 : framesFor(c.seconds));
      m_input->touchDown(frame, finger, *p);
      m_input->touchUp(up, finger, *p);
      busy(up);
      break;
    }
    case K::Touch: {
      const rl::Vec2 p(c.x, c.y);
      if (c.name == "began") m_input->touchDown(frame, c.touchId, p);
      else if (c.name == "moved" || c.name == "stationary") m_input->touchMove(frame, c.touchId, p);
      else if (c.name == "ended") m_input->touchUp(frame, c.touchId, p);
      else m_input->touchCancel(frame, c.touchId);
      busy(frame);
      break;
    }
    case K::Key:
    case K::KeyHold: {
      const rl::KeyCode k = *rl::keyCodeFromName(c.name);
      const uint64_t up = frame + (c.kind == K::Key ? 1 : framesFor(c.seconds));
      m_input->keyDown(frame, k);
      m_input->keyUp(up, k);
      busy(up);
      break;
    }
    case K::Axis: rl::VirtualInput::setAxis(c.name, c.value); break;
    case K::Teleport: {
      rl::GameObject* player = m_world.findWithTag("Player");
      if (!player) return fail(c, "no active player vehicle (tag \"Player\") to teleport");
      rl::GameObject* target = activeNamed(m_world, c.name);
      if (!target) return fail(c, "no active object named '" + c.name + "'");
      player->transform().setPositionAndRotation(target->transform().position(), target->transform().rotation());
      // Without this the vehicle would carry its old motion on to the new place.
      if (auto* body = player->getComponent<rl::Rigidbody>()) {
        body->setVelocity(rl::Vec3(0));
        body->setAngularVelocity(rl::Vec3(0));
      }
      break;
    }
    case K::DriveTo:
      if (!m_world.findWithTag("Player")) return fail(c, "no active player vehicle (tag \"Player\") to drive");
      if (!activeNamed(m_world, c.name)) return fail(c, "no active object named '" + c.name + "'");
      // Keeps the name, not the object: steer looks it up each frame, so the target may move or
      // vanish. A drive still running is replaced.
      m_drive = Drive{c.name, frame + framesFor(c.seconds), std::nullopt};
      break;
    case K::DriveAlong: {
      if (!m_world.findWithTag("Player")) return fail(c, "no active player vehicle (tag \"Player\") to drive");
      rl::GameObject* route = activeNamed(m_world, c.name);
      if (!route) return fail(c, "no active object named '" + c.name + "'");
      std::vector<rl::Vec3> points;
      for (const rl::Transform* t : route->transform().children()) points.push_back(t->position());
      if (points.size() < 2) return fail(c, "'" + c.name + "' has fewer than two route points (its children)");
      m_drive = Drive{c.name, frame + framesFor(c.seconds), RouteDriver(std::move(points))};
      break;
    }
    case K::Quit: m_world.requestQuit(); break;
  }
}

void ScriptRunner::setControls(float steering, float throttle) {
  rl::VirtualInput::setAxis("Horizontal", steering);
  rl::VirtualInput::setAxis("Vertical", throttle);
  // In the wheel scheme the input reader steers by the wheel's published
  // value (counter-clockwise positive), read on the next physics step.
  if (StaticVariables::sv_steeringControl) SteeringGUI::SteerAngle = -steering;
}

void ScriptRunner::steer(uint64_t framesDone) {
  if (!m_drive) return;
  rl::GameObject* player = m_world.findWithTag("Player");
  if (player && m_drive->route && framesDone < m_drive->untilFrame) {
    const rl::Rigidbody* body = player->getComponent<rl::Rigidbody>();
    const RouteDriver::Controls c = m_drive->route->drive(player->transform().position(), player->transform().forward(),
                                                          body ? body->velocity() : rl::Vec3(0));
    if (!c.arrived) return setControls(c.steering, c.throttle);
  }
  // A route that has arrived or run out of time has no target, so the test below ends the drive.
  rl::GameObject* target = m_drive->route ? nullptr : activeNamed(m_world, m_drive->target);
  rl::Vec3 local(0);
  if (player && target) local = player->transform().inverseTransformPoint(target->transform().position());
  const float flat = std::sqrt(local.x * local.x + local.z * local.z);
  // Controls are released before the drive is dropped, or the vehicle would keep its last input. A
  // lost player or target ends the drive without failing the script.
  if (!player || !target || flat < 3.0f || framesDone >= m_drive->untilFrame) {
    setControls(0, 0);
    m_drive.reset();
    return;
  }
  const float heading = std::atan2(local.x, local.z) * rl::math::kRad2Deg;  // positive: target to the right
  // Steering is full from 30 degrees on. A target at local (5, 0, 5) is 45 degrees to the right,
  // giving steering 1 and, at 7.1 units away, throttle 0.5.
  const float steering = rl::math::clamp(heading / 30.0f, -1, 1);
  // Ease off in sharp turns and near the target so the vehicle does not overshoot.
  float throttle = std::fabs(heading) > 60 ? 0.4f : 1.0f;
  if (flat < 15) throttle = std::min(throttle, 0.5f);
  if (std::fabs(heading) > 100) throttle = -0.6f;  // target behind: back round
  // Backing turns the nose the other way, so the sign flips: a target at 120 degrees gives
  // steering -1 with throttle -0.6.
  setControls(throttle < 0 ? -steering : steering, throttle);
}

}  // namespace app
