// Stands in until the screen effects exist: draws nothing.
#include "combat/screen_effects_draw.h"

void drawScreenEffects() {}
