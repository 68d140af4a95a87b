// save\config_v111.dat: the settings and progress file.
#include "fuzz/fuzz_lines.h"
#include "records/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SaveData out;
  // Only a record that decodes goes on to the window size lookup and to encoding again.
  if (decodeSaveData(fuzz::bytes(data, size), out)) {
    (void)windowSizeFactor(out.windowSizeSetting);
    (void)encodeSaveData(out);
  }
  return 0;
}
