// The sprinkler: a heavy fighter that settles high up and sprinkles a
// widening and closing pair of streams straight down, with a pod on each
// side, then leaves sideways.
#pragma once

void registerSprinkler();
