// A replay upload as the score server reads it: the form around the file and
// the file's header. The first byte picks the content type.
#include <string_view>

#include "fuzz/fuzz_lines.h"
#include "server/replay_upload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const char* type = data[0] & 1 ? "multipart/form-data; boundary=B" : "application/octet-stream";
  const auto replay = scored::replayInBody(type, body);
  if (!replay) return 0;
  if (replay->data() < body.data() || replay->data() + replay->size() > body.data() + body.size()) __builtin_trap();
  if (const auto header = scored::readReplayHeader(*replay)) {
    if (header->mode < 0 || header->mode >= scored::kReplayModes || header->name.size() > 8) __builtin_trap();
  }
  return 0;
}
