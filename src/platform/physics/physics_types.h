// Small value types shared by the physics components.
#pragma once

namespace rl {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace rl
