// save\lang.ini: its first line (at most 15 bytes) names the language folder
// every text is read from. Start-up reads it with firstLineOf.
#include "app/startup_files.h"
#include "assets/language.h"
#include "frontend/text_file.h"
#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  languageFolder = firstLineOf(fuzz::bytes(data, size));
  (void)plat::hostPath(langPath("list_title.txt").c_str());
  return 0;
}
