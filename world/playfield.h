// View parameters of the playfield, in pixels, set per stage by the stage
// set-up; `fieldWidth` is set once at start-up.
#pragma once

#include <cstdint>

extern int32_t mapViewColumns;
extern int32_t fieldMinX;
extern int32_t fieldMaxX;
extern int32_t fieldMinY;
extern int32_t fieldMaxY;
extern int32_t fieldWidth;
// The scroll layer whose position drives spawning and wall tests.
extern int32_t cameraLayer;
// Recomputed each drawn frame: sideways pan of the view (pixels) and the
// camera's x offset (position units).
extern int32_t viewPanX;
extern int32_t cameraOffsetX;
