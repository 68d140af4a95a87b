// save\lang.ini: its first line (at most 15 bytes) names the language folder
// every text is read from.
#include "assets/language.h"
#include "fuzz/fuzz_lines.h"
#include "frontend/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char buffer[16] = {};
  fuzz::LinesOf source{fuzz::bytes(data, size)};
  if (source(buffer, sizeof buffer) < 0) buffer[0] = '\0';
  languageFolder = buffer;
  (void)plat::hostPath(langPath("list_title.txt").c_str());
  return 0;
}
