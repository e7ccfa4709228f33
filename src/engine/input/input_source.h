// The narrow interface through which a backend feeds input: once per frame,
// before any hook runs, the input service asks it for that frame's events.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input_event.h"

namespace rl {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events of frame `frame` (1 is the first frame) in order.
  virtual void pump(uint64_t frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace rl
