/*
 * Scene steps that follow a stage, reduced to traces. The tally moves on along the stage order
 * table, while continue and game over simply end the run.
 */
#include "app/scene_flow.h"
#include "app/scenes.h"
#include "platform/platform.h"

void runStageClearTally() {
  plat::trace("tally");
  stageCount += 1;
  const int next = stageOrderTable[stageOrderRow][stageCount - 1];
  if (next == kStageIdEnd) {
    if (stageOrderRow == 0) {
      plat::trace("allClear");
      allCleared = 1;
    }
    stageOver = 1;
    runOver = 1;
  }
  stageId = next;
}

void runContinueScene() {
  plat::trace("continue");
  runOver = 1;
}

void runGameOverSummary() { plat::trace("gameOver"); }
