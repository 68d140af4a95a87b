// Four colour-cycle counters (0..7, one step every 3 frames) that the
// drawing uses for blinking and cycling pictures; advanced by the per-frame
// bookkeeping, 0 at stage start.
#pragma once

#include <cstdint>

constexpr int kColourCycles = 4;
extern int32_t colourCycle[kColourCycles];
extern int32_t colourCycleTick[kColourCycles];
