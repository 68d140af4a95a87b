// Stands in until the talk balloon exists with the story scenes: a talk
// line shows nothing.
#include "enemies/screen_effects.h"

void showTalk(int, int) {}
