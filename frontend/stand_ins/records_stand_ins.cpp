/*
 * Ranking entry stands in: it only traces "nameEntry" and ignores its arguments.
 */
#include "frontend/scenes.h"
#include "platform/platform.h"

void runRankingEntry(int, int, int, int) { plat::trace("nameEntry"); }
