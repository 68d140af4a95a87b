#include "frontend/sub_scenes.h"
#include "platform/platform.h"

// Stands in until the scene is built: opens, traces its name and returns.
int runConfigScene() {
  plat::trace("menu_config");
  return 0;
}
