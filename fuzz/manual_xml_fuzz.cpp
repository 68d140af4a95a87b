// lang\<folder>\list_manual.txt: the manual's XML document.
#include <string_view>

#include "frontend/manual_file.h"
#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)parseManual(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
