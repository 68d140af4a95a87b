/*
 * Steps a 32-bit linear congruential state and returns its bits 16..30.
 */
#include "world/random.h"

namespace game {
namespace {
uint32_t next = 1;
}

int rand() {
  next = next * 214013u + 2531011u;
  return static_cast<int>((next >> 16) & 0x7FFF);
}

void srand(uint32_t seed) { next = seed; }

}  // namespace game
