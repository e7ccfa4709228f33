/*
 * Starts one scale tween per element that is set, each lasting one second from zero width and
 * height, staggered by place in the list.
 */
#include "uianim/scale_entrance.h"

#include <string>

#include "platform/tween.h"

namespace game {

void startScaleEntrance(const rl::Component& owner, const std::array<EntranceElement, 5>& elements) {
  for (size_t i = 0; i < elements.size(); ++i) {
    rl::GameObject* object = elements[i].object.get();
    if (!object) {
      rl::Debug::logError(owner, "field '" + std::string(elements[i].field) + "' is not set");
      // The index still advances, so the later elements keep their own delays: with the second one
      // empty, the third still starts at 0.25 s.
      continue;
    }
    rl::Tween::scaleFrom(*object, {.x = 0.0f, .y = 0.0f, .time = 1, .delay = kScaleEntranceDelays[i],
                                   .ease = rl::EaseType::Linear});
  }
}

}  // namespace game
