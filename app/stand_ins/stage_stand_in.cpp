// A stage that finishes at once, so the flow from title to tally to the end of
// the run can be walked before the play code exists.
#include <string>

#include "app/scene_flow.h"
#include "combat/player_view.h"
#include "app/scenes.h"
#include "assets/bitmap_font.h"
#include "platform/frame_end.h"
#include "platform/platform.h"

void stageSetup(int id) {
  plat::trace("stage " + std::to_string(id));
  stageState = 0;
  stageOver = 0;
}

void playLoop() {
  if (stageOver) return;
  drawText(font::kLarge, 200, 224, ("STAGE " + std::to_string(stageId)).c_str());
  frameEnd();
  stageState = kStageFinished;
  stageOver = 1;
  plat::trace("stageEnd " + std::to_string(stageId) + " " + std::to_string(stageState) + " " +
              std::to_string(run.score) + " " + std::to_string(player.lives[0]));
}

void releaseStageImages() {}
