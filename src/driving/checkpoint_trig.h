// A gate of the free checkpoint ring of 18 gates: passed by the vehicle, it
// hides itself and shows the next gate, gate 18 handing on to gate 1.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/physics.h"

class CheckpointTrig : public rl::Component {
 public:
  std::string chckpntName;
  int chckpntNumber = 0;

  void start() override;
  void onTriggerEnter(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<CheckpointTrig>& c);

 private:
  void ReadName();
  // A gate shown in one physics step can be passed in the next of the same
  // frame, before its first frame has read its number.
  bool m_nameRead = false;
};
