// The extra stage: its own map and sheets under stage 1's scroll rule.
#include "stages/stages.h"

const StageInfo kStageExtra = {
    11, "data\\hai_ex01.bmp", "data\\map_ex01.fmf", {384, 384, 384}, 1, 16, stage1Scroll, false, nullptr};
