// Stage 1: over the lake; its water shimmers.
#include "stages/stages.h"
#include "world/scroll_layers.h"

void stage1Scroll(int layer) {
  scrollOrStop(layer);
  // Layer 0 repeats every 56 cells.
  if (layer == 0 && scrollLayers.y[layer] > 0) scrollLayers.y[layer] -= 0x380000;
}

const StageInfo kStage1 = {1,      "data\\hai_01.bmp", "data\\map_01.fmf", {512, 512, 512}, 1, 16, stage1Scroll, true,
                           nullptr};
