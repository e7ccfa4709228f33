// The keys the game and the input script can name.
#pragma once

#include <optional>
#include <string_view>

namespace rl {

enum class KeyCode {
  None,
  Escape, Space, Return, Backspace, Tab,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count
};

// "Escape", "Q", "UpArrow", "Alpha1"...; the name of KeyCode::Count is empty.
std::string_view keyCodeName(KeyCode key);
// The key of a name as written above (exact case); empty when unknown.
std::optional<KeyCode> keyCodeFromName(std::string_view name);

}  // namespace rl
