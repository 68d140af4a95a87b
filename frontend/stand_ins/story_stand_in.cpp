/*
 * The story demo stands in by tracing "story" and the demo number.
 */
#include "frontend/scenes.h"
#include "platform/platform.h"

void runStoryDemo(int demo) { plat::trace("story " + std::to_string(demo)); }
