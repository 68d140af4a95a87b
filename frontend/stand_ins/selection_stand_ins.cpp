/*
 * Weapon and stage selection stand in by tracing their names; stage select returns 1.
 */
#include "frontend/scenes.h"
#include "platform/platform.h"

void runWeaponSelect() { plat::trace("weaponSelectLoop"); }

int runStageSelect() {
  plat::trace("menu_stage_select");
  return 1;
}
