#include "frontend/sub_scenes.h"
#include "platform/platform.h"

// Stands in until the scene is built: opens, traces its name and returns.
int runReplayLoadScene() {
  plat::trace("menu_replay_load");
  return 0;
}
