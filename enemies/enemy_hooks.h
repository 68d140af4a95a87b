// What the enemy code needs from the player and effect code, as hooks the
// owners set at start-up. Unset hooks do nothing (and draw no random numbers),
// which keeps the enemy loop usable on its own in tests and benchmarks.
#pragma once

#include <cstdint>

namespace enemyHooks {

// The ship was touched by an enemy body (the player's hit routine).
inline void (*playerHit)() = nullptr;

// An explosion of `ringCount` pieces of `kind` plus `looseCount` loose
// pieces at (x, y) in position units, radius factor `radius`.
inline void (*spawnBurst)(int x, int y, int ringCount, int kind, int looseCount, int radius) = nullptr;

// The screen-shake offsets (position units) added to everything drawn in the
// playfield.
inline void (*shakeOffsets)(int32_t& sx, int32_t& sy) = nullptr;

// A talk line was asked for (tests watch the talk of the programmes through it).
inline void (*talkShown)(int position, int key) = nullptr;

}  // namespace enemyHooks
