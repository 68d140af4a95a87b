// Stage 3: the lower layers come to rest near the end.
#include "stages/stages.h"
#include "world/game_state.h"
#include "world/scroll_layers.h"

namespace {

void scroll(int layer) {
  auto& L = scrollLayers;
  scrollOrStop(layer);
  // The lower layers come to rest for good near the end of the stage.
  if ((layer == 0 && L.y[layer] > -0x200000) || (layer == 1 && L.y[layer] > 0)) {
    L.baseSpeed[layer] = 0;
    L.targetSpeed[layer] = 0;
  }
}

}  // namespace

const StageInfo kStage3 = {3, "data\\hai_03.bmp", "data\\map_03.fmf", {256, 512, 384}, 1, 18, scroll, false, nullptr};
