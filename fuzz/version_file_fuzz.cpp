// data\v4_taiken.dat: its first line (at most 15 bytes) names the edition.
#include <string>

#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char buffer[16] = {};
  fuzz::LinesOf source{fuzz::bytes(data, size)};
  if (source(buffer, sizeof buffer) < 0) buffer[0] = '\0';
  if (buffer[15] != '\0') __builtin_trap();
  (void)std::string(buffer).find("v4trial");
  return 0;
}
