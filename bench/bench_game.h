// Benchmarks run the real game code headless on the generated data.
#pragma once

#include <benchmark/benchmark.h>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "platform/platform.h"
#include "world/angles.h"
#include "world/object_pool.h"

// Starts the host headless on the generated game folder and loads the fonts,
// the shared sheets, the trig tables and the pool sizes. On failure marks the
// benchmark skipped and returns false (the host is then shut down).
inline bool startBenchGame(benchmark::State& state) {
  plat::Options options;
  options.headless = true;
  options.root = VELKARO_GAME_DIR;
  if (plat::start(options) != 0) {
    state.SkipWithError("headless start failed");
    return false;
  }
  loadBitmapFonts();
  if (!tryLoadSharedSheets().empty()) {
    plat::shutdown();
    state.SkipWithError("no generated game data");
    return false;
  }
  buildTrigTables();
  setPoolCapacities();
  return true;
}
