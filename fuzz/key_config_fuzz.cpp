// save\key.dat: the buttons of the actions.
#include "fuzz/fuzz_lines.h"
#include "records/key_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int32_t slots[kKeySlots];
  if (decodeKeyConfig(fuzz::bytes(data, size), slots))
    for (int32_t mask : slots)
      if (!isOneButton(mask)) __builtin_trap();  // every slot holds exactly one button
  return 0;
}
