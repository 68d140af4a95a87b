// The score server's JSON about an uploaded replay, as --upload-replay reads it.
#include <string_view>

#include "fuzz/fuzz_lines.h"
#include "records/replay/replay_verdict.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto state = readServerReplayState(std::string_view(reinterpret_cast<const char*>(data), size));
  if (state && (state->id <= 0 || state->reason.size() > 300)) __builtin_trap();
  if (state) {
    for (char c : state->reason)
      if (c < 0x20 || c > 0x7E) __builtin_trap();  // printable ASCII only
  }
  return 0;
}
