#include "stages/stages.h"

namespace {

constexpr const StageInfo* kStages[] = {&kStage1, &kStage2, &kStage3, &kStage4, &kStage5, &kStage6, &kStageExtra};

}  // namespace

const StageInfo* stageInfoFor(int id) {
  for (const StageInfo* s : kStages)
    if (s->stageId == id) return s;
  return nullptr;
}
