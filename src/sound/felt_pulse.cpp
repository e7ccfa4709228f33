#include "sound/felt_pulse.h"

#include "platform/audio.h"
#include "platform/haptics.h"

namespace {

struct Buzz {
  Felt what;
  std::string_view name;
  float strength, seconds;
};
// A tick for a diamond, a thump for a hit, longer buzzes for the end of a level.
constexpr Buzz kBuzzes[] = {{Felt::Diamond, "diamond", 0.35f, 0.04f},
                            {Felt::HardHit, "hit", 0.9f, 0.12f},
                            {Felt::Win, "win", 0.6f, 0.25f},
                            {Felt::Fail, "fail", 0.8f, 0.35f}};

}  // namespace

std::optional<Felt> feltNamed(std::string_view name) {
  for (const Buzz& b : kBuzzes)
    if (b.name == name) return b.what;
  return std::nullopt;
}

void feelPulse(Felt what) {
  if (rl::AudioListener::volume() <= 0) return;
  for (const Buzz& b : kBuzzes)
    if (b.what == what) rl::Haptics::pulse(b.strength, b.seconds);
}
