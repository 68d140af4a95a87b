// save\window_mode.dat: full screen or a window at the next start.
#include "fuzz/fuzz_lines.h"
#include "records/window_mode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)decodeWindowMode(fuzz::bytes(data, size));
  return 0;
}
