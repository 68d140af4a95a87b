// Stage 4: a plain scroll that stops for the boss.
#include "stages/stages.h"
#include "world/scroll_layers.h"

const StageInfo kStage4 = {4,      "data\\hai_04.bmp", "data\\map_04.fmf", {512, 512, 512}, 1, 19, scrollOrStop, false,
                           nullptr};
