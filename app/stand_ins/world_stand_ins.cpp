// Updates of pieces of the world that are not built yet: they do nothing.
#include "app/world_step.h"

void updatePlayer() {}
void updatePlayerShots() {}
void updateEnemyBullets() {}
void updateItems() {}
void updateScreenEffects() {}

#include "combat/screen_effects_draw.h"

void drawScreenEffects() {}

#include "combat/scoring_hooks.h"

void updateCancelTimer() {}
