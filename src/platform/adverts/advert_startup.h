// The start-up hand-off of the advert service: leaves the start-up scene for
// the next one ("Menu") a set time (1 s of game time) after its first frame.
// Scene fields: "scene", "delay".
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/reflect.h"

namespace rl {

class AdvertStartup final : public Component {
 public:
  void start() override;
  static void reflect(ClassBuilder<AdvertStartup>& c);

 private:
  Routine handOff();
  std::string m_scene = "Menu";
  float m_delay = 1;
};

}  // namespace rl
