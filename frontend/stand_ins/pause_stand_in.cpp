#include "frontend/scenes.h"
#include "platform/frame_end.h"
#include "platform/platform.h"

// Until the pause menu exists: one frame, then back to play.
int runPauseMenu() {
  plat::trace("menu_pause");
  frameEnd();
  return 0;
}
