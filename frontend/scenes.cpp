#include "frontend/scenes.h"

#include "platform/platform.h"

// Temporary bodies until the scenes are built: each traces its name and
// chooses the first entry.
int runMenuTitle() {
  plat::trace("menuTitle");
  return 1;
}

int runSelectGameMode() {
  plat::trace("select_game_mode");
  return 0;
}

int runSelectChara() {
  plat::trace("select_chara");
  return 0;
}

int runSelectYnc() {
  plat::trace("select_ync");
  return 1;
}
