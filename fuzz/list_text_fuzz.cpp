// lang\<folder>\list_*.txt: one description per menu item.
#include "frontend/list_file.h"
#include "frontend/text.h"
#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Twelve empty items are filled from the input.
  std::vector<cMenu> items(12);
  fuzz::LinesOf source{fuzz::bytes(data, size)};
  // Ignores the size that fillDescriptions passes and always reads with text::kLineBuffer, as
  // read_text_line does.
  fillDescriptions(items, [&source](char* buffer, int) { return source(buffer, text::kLineBuffer); });
  return 0;
}
