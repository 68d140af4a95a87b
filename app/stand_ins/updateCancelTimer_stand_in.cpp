// Stands in until bullet cancels exist: nothing to count down.
#include "combat/scoring_hooks.h"

void updateCancelTimer() {}
