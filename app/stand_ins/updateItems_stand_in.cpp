// Stands in until the real updateItems exists: does nothing.
#include "app/world_step.h"

void updateItems() {}
