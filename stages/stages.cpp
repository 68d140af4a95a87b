/*
 * Keeps the table of stage rows and looks rows up by stage id. It also registers all enemy
 * behaviours, then each stage's boss, in that order.
 */
#include "stages/stages.h"

#include "enemies/behaviour_table.h"

namespace {

constexpr const StageInfo* kStages[] = {&kStage1, &kStage2, &kStage3, &kStage4, &kStage5, &kStage6, &kStageExtra};

}  // namespace

void registerStageBosses() {
  // The static flag makes every call after the first return at once.
  static bool done = false;
  if (done) return;
  done = true;
  registerAllBehaviours();
  registerBossStage1();
  registerBossStage2();
  registerBossStage3();
  registerBossStage4();
  registerBossStage5();
  registerBossStage6();
}

const StageInfo* stageInfoFor(int id) {
  // This is a linear search that returns the first row with a matching id.
  for (const StageInfo* s : kStages)
    if (s->stageId == id) return s;
  return nullptr;
}
