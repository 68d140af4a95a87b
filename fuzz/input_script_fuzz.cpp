// The test harness's scripted input (--input FILE).
#include <string>
#include <string_view>

#include "fuzz/fuzz_lines.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::InputScript script;
  std::string error;
  // Inputs that fail to parse are dropped.
  if (!plat::parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), script, error)) return 0;
  for (size_t i = 1; i < script.steps.size(); ++i)
    if (script.steps[i].frame < script.steps[i - 1].frame) __builtin_trap();  // steps ascend
  // Looks up the script at its last step's frame.
  if (!script.steps.empty()) (void)script.at(script.steps.back().frame);
  return 0;
}
