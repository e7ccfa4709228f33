// A recorded run: the player's vehicle through one try of a level, kept as the few poses
// (keys) that give its path back within a few centimetres at every fixed step. Its bytes are
// what the best-run table, a replay file and a shared address carry; the ghost plays it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace ghost {

// One pose as it is stored: position in centimetres, rotation as a quaternion in 1/1024ths.
struct RunKey {
  int32_t step = 0;                 // fixed steps since the run began
  std::array<int32_t, 3> cm{};      // x, y, z
  std::array<int32_t, 4> q{1024, 0, 0, 0};  // w, x, y, z

  bool operator==(const RunKey&) const = default;
};

inline constexpr float kRunStepSeconds = 0.02f;
// The longest run kept: 30 minutes of fixed steps.
inline constexpr int32_t kMaxRunSteps = 90000;
// No run is longer than this many bytes; a bigger one is refused unread.
inline constexpr std::size_t kMaxRunBytes = 64 * 1024;

struct Run {
  std::string version;  // the game's build version that recorded it
  std::string level;    // "Level1" to "Level10"
  int vehicle = 0;      // index 0 to 9 of the vehicle driven
  int32_t steps = 0;    // fixed steps from the start to the win
  std::vector<RunKey> keys;  // the first at step 0, the last at `steps`, steps rising

  float seconds() const { return static_cast<float>(steps) * kRunStepSeconds; }
  bool operator==(const Run&) const = default;
};

// A pose quantised as a run stores it; `near` picks the sign of the quaternion closest to the
// previous key's, so that keys change little from one to the next.
RunKey quantise(int32_t step, rl::Vec3 position, rl::Quat rotation, const RunKey* near = nullptr);
rl::Vec3 keyPosition(const RunKey& k);
rl::Quat keyRotation(const RunKey& k);

// The pose at a (fractional) step: positions in a straight line between keys, rotations by
// normalised interpolation; before the first key the first, after the last the last.
struct RunPose {
  rl::Vec3 position;
  rl::Quat rotation;
};
RunPose poseAt(const Run& run, double step);

std::string encodeRun(const Run& run);

struct RunDecode {
  std::optional<Run> run;
  std::string error;  // for the player: what is wrong with the bytes, when `run` is empty
};
RunDecode decodeRun(std::string_view bytes);

// A run's time as the game shows it: "42.36 s".
std::string runTimeText(int32_t steps);

// "Level4" and the like: the levels a run can be of.
bool isLevelName(std::string_view level);

}  // namespace ghost
