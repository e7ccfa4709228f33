// libFuzzer target: every input is the preference file found at start-up.
#include <cstddef>
#include <cstdint>

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rl::fuzz::prefsFileInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
