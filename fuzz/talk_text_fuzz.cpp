// lang\<folder>\text_talk_*.txt: the talk balloons' records of a character.
#include <string_view>

#include "frontend/talk_file.h"
#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)parseTalkTable(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
