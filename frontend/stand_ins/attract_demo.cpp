#include "frontend/sub_scenes.h"

// No replays yet: the title keeps running and counts its idle time afresh.
bool loadAttractDemo() { return false; }
