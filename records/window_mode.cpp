#include "records/window_mode.h"

#include "records/le_bytes.h"

namespace {
constexpr int32_t kWindow = 0, kFullscreen = 1;
}  // namespace

std::vector<uint8_t> encodeWindowMode(bool fullscreen) {
  std::vector<uint8_t> file;
  putLe32(file, fullscreen ? kFullscreen : kWindow);
  return file;
}

bool decodeWindowMode(std::span<const uint8_t> file) {
  return file.size() == size_t{kWindowModeBytes} && getLe32(file, 0) == kFullscreen;
}
