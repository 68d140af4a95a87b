// data\v4_taiken.dat: its first line (at most 15 bytes) names the edition.
// Start-up's own reader: the first line, then the edition test.
#include "app/startup_files.h"
#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line = firstLineOf(fuzz::bytes(data, size));
  if (line.size() > 15) __builtin_trap();
  (void)namesThisEdition(line);
  return 0;
}
