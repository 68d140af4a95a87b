// Time: the millisecond counter (virtual when headless), sleeping, the date.
#include <ctime>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace {

constexpr int kVirtualFrameMs = 17;

}  // namespace

int millis() {
  auto& h = host::state();
  // Headless runs are repeatable: time is the number of frames shown.
  if (h.options.headless) return h.framesPresented * kVirtualFrameMs;
  return static_cast<int>(SDL_GetTicks64() - h.startTicks);
}

void sleepMs(int ms) {
  if (ms > 0 && !host::state().options.headless) SDL_Delay(static_cast<Uint32>(ms));
}

DateTime localDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace plat
