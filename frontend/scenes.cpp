#include "frontend/scenes.h"

#include "frontend/menu_title.h"
#include "frontend/select_chara.h"
#include "frontend/select_game_mode.h"
#include "frontend/select_ync.h"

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
