// Stands in until the real updatePlayerShots exists: does nothing.
#include "app/world_step.h"

void updatePlayerShots() {}
