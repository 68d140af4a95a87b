/*
 * Gives each front-end scene a blocking entry point: runScene makes the scene on the stack, runs
 * it, and returns its result as the scene is destroyed.
 */
#include "frontend/scenes.h"

#include "frontend/menu_continue.h"
#include "frontend/menu_pause.h"
#include "frontend/menu_stage_select.h"
#include "frontend/menu_title.h"
#include "frontend/select_chara.h"
#include "frontend/select_game_mode.h"
#include "frontend/select_ync.h"
#include "frontend/shop_loop.h"
#include "frontend/sub_scenes.h"
#include "frontend/weapon_select_loop.h"

// Each scene is made, run once and destroyed, which releases its pictures.
template <typename Scene>
static int runScene() {
  Scene scene;
  return scene.run();
}

int runMenuTitle() { return runScene<menuTitle>(); }
int runSelectGameMode() { return runScene<select_game_mode>(); }
int runSelectChara() { return runScene<select_chara>(); }
int runSelectYnc() { return runScene<select_ync>(); }
int runScoreResetQuestion() {
  // runScene only default-constructs, so the score-reset question builds the yes/no scene with its
  // own question here.
  select_ync scene(kScoreResetQuestion);
  return scene.run();
}
// The weapon select's result is dropped; it returns nothing to its caller.
void runWeaponSelect() { runScene<weaponSelectLoop>(); }
int runStageSelect() { return runScene<menu_stage_select>(); }
int runPauseMenu() { return runScene<menu_pause>(); }
int runMenuContinue() { return runScene<menu_continue>(); }
int runShopScene() { return runScene<shopLoop>(); }
