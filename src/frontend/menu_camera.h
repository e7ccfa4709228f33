// A menu camera that switches its own object off when it finds itself in a
// garage scene (any scene whose name contains "Garage").
#pragma once

#include "platform/engine.h"

class MenuCamera : public rl::Component {
 public:
  static constexpr const char* kGarageFragment = "Garage";

  void start() override;
};
