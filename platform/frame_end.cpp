#include "platform/frame_end.h"

#include <cstdlib>
#include <thread>

#include "platform/frame_harness.h"
#include "platform/platform.h"

int lastFrameMs = 0;
int fpsWindowStartMs = 0;
int fpsFrameCounter = 0;
int fpsShown = 0;

namespace plat {

namespace {

// Sleeping is coarse; the last this many milliseconds are waited out by
// polling the clock so that the pace holds exactly.
constexpr int kSpinMs = 2;

void holdPace() {
  harness::frameWorkDone();
  for (int wait; (wait = frameWaitMs(millis(), lastFrameMs)) > 0;) {
    if (wait > kSpinMs)
      sleepMs(wait - kSpinMs);
    else
      std::this_thread::yield();
  }
  lastFrameMs = millis();
  harness::frameWorkStarts();
}

}  // namespace

void countFrame(int now, int& windowStartMs, int& frameCounter, int& shown) {
  frameCounter += 1;
  if (std::abs(now - windowStartMs) > 1000) {
    windowStartMs = now;
    shown = frameCounter;
    frameCounter = 0;
  }
}

}  // namespace plat

void frameEnd() {
  plat::countFrame(plat::millis(), fpsWindowStartMs, fpsFrameCounter, fpsShown);
  if (plat::keyHeld(plat::key::kEscape) && plat::keyHeld(plat::key::kLeftShift)) plat::exitGame();
  if (plat::pumpMessages()) plat::exitGame();
  plat::presentPicture();
  plat::holdPace();
}
