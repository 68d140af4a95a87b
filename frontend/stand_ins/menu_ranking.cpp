#include "frontend/sub_scenes.h"
#include "platform/platform.h"

// Stands in until the scene is built: opens, traces its name and returns.
int runRankingScene() {
  plat::trace("menu_ranking");
  return 0;
}
