// The play logic's random source: the classic C-library linear congruential
// generator, reproduced so that replays give the same numbers on every host.
// Never use the host's rand() in play code, and never call game::rand() twice
// (or with another side effect) inside one expression: the order would be
// unspecified.
#pragma once

#include <cstdint>

namespace game {

// Next value 0..32767.
int rand();
// Sets the generator state (every stage starts from seed 1).
void srand(uint32_t seed);

}  // namespace game
