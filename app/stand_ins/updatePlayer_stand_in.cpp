// Stands in until the real updatePlayer exists: does nothing.
#include "app/world_step.h"

void updatePlayer() {}
