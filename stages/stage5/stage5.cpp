// Stage 5: a plain scroll that stops for the boss.
#include "stages/stages.h"
#include "world/scroll_layers.h"

const StageInfo kStage5 = {5,      "data\\hai_05.bmp", "data\\map_05.fmf", {512, 512, 512}, 1, 20, scrollOrStop, false,
                           nullptr};
