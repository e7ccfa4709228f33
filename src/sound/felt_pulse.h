// The short vibrations that answer the player: a diamond taken, a hard hit,
// a level won or failed. Felt only while sound is on (the listener's
// volume above 0): switching sound off silences the buzz as well.
#pragma once

#include <optional>
#include <string_view>

enum class Felt { Diamond, HardHit, Win, Fail };

// The moment by the name scene data uses ("diamond", "hit", "win", "fail").
std::optional<Felt> feltNamed(std::string_view name);
void feelPulse(Felt what);
