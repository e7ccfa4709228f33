// libFuzzer target: every input is read as a scene file.
#include <cstddef>
#include <cstdint>

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rl::fuzz::sceneInput({reinterpret_cast<const char*>(data), size});
  return 0;
}
