// The screen shake: offsets (position units) added to everything drawn in
// the playfield.
#pragma once

#include <cstdint>

extern int32_t shakeX;
extern int32_t shakeY;
