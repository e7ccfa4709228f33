// libFuzzer target: every input is a recorded run, as a replay file or a shared address holds it.
#include <cstddef>
#include <cstdint>

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rl::fuzz::runInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
