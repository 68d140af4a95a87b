#include "frontend/sub_scenes.h"
#include "platform/platform.h"

// Stands in until the scene is built: opens, traces its name and returns.
int runGameDataScene() {
  plat::trace("menu_game_data");
  return 0;
}
