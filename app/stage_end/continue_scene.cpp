// After a stage lost in live play: bank the gold, then offer a continue
// (never in score attack). A continue plays the same stage again from a
// fresh run state and makes the run unsavable as a replay.
#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/stage_end/stage_end.h"
#include "assets/catalogue.h"
#include "combat/player_view.h"
#include "frontend/scenes.h"
#include "platform/platform.h"
#include "records/save_data.h"

void runContinueScene() {
  plat::trace("continue");
  bankGold();
  saveData.playCount[player.characterType[0] & 7] += 1;
  writeSaveData();
  if (stageOrderRow > 0) {
    runOver = 1;
    return;
  }
  playMusic(2);
  if (runMenuContinue() == 1) {
    playMusic(15 + stageId);
    run.continuesLeft -= 1;
    run.noReplaySave += 1;
    run.goldBonus = 0;
    run.stageGold = 0;
    initRun();
  } else {
    runOver = 1;
  }
}
