// Stage 6: three layers at three speeds, and a boss music of its own.
#include "stages/stages.h"
#include "world/scroll_layers.h"

const StageInfo kStage6 = {6,     "data\\hai_06.bmp",      "data\\map_06.fmf", {512, 1024, 1600}, 0, 21, scrollOrStop,
                           false, "sound\\ogg_boss_02.ogg"};
