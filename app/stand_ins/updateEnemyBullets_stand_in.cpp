// Stands in until the real updateEnemyBullets exists: does nothing.
#include "app/world_step.h"

void updateEnemyBullets() {}
