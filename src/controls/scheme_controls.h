// Shows the steering controls of the scheme in force and hides the others:
// the wheel's object in the steering-wheel scheme, the steering buttons in
// the button scheme, neither under tilt or with no scheme. Sits on the
// driving controls group, so each showing of the controls follows the flags.
#pragma once

#include <vector>

#include "platform/engine.h"

class SchemeControls : public rl::Component {
 public:
  rl::Ref<rl::GameObject> mg_wheel;                   // the object of the steering wheel
  std::vector<rl::Ref<rl::GameObject>> mg_steerButtons;  // the steering buttons

  void onEnable() override;
  // The first frame, once every manager's creation has set its flags.
  void start() override;

  static void reflect(rl::ClassBuilder<SchemeControls>& c);

 private:
  void follow();
};
