// A run as a page address: its bytes in unpadded base64url as the "run" word of the query
// ("https://…/index.html?run=UkxHUgE…"). Opening it plays the run as a ghost; the same words
// work on the command line (--replay-url).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ghost {

// The address of `page` (a page address without a query) carrying a run's bytes.
std::string runAddress(std::string_view page, std::string_view bytes);

struct LinkDecode {
  std::optional<std::string> bytes;
  std::string error;  // what is wrong with the address, when `bytes` is empty
};
// The run's bytes from an address (or from its query alone).
LinkDecode runFromAddress(std::string_view address);

std::string base64url(std::string_view bytes);
std::optional<std::string> fromBase64url(std::string_view text);

}  // namespace ghost
