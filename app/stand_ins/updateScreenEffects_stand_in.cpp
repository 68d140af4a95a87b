// Stands in until the real updateScreenEffects exists: does nothing.
#include "app/world_step.h"

void updateScreenEffects() {}
