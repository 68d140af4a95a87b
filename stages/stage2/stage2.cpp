// Stage 2: the boss fight swings the map back and forth.
#include "stages/stages.h"
#include "world/game_state.h"
#include "world/scroll_layers.h"

namespace {

constexpr int kCell = 0x10000;

void scroll(int layer) {
  auto& L = scrollLayers;
  scrollOrStop(layer);
  if (stageState == kStageBossMoving && L.shuttleState[layer] == 0) {
    L.shuttleState[layer] = 3;
    L.targetSpeed[layer] = -L.baseSpeed[layer];
  }
  // The boss fight swings the map back and forth between 20 and 40 cells
  // above its start.
  if (L.shuttleState[layer] == 2 && L.y[layer] / kCell > -20) {
    L.shuttleState[layer] = 3;
    L.targetSpeed[layer] = -L.baseSpeed[layer];
  } else if (L.shuttleState[layer] == 3 && L.y[layer] / kCell < -40) {
    L.shuttleState[layer] = 2;
    L.targetSpeed[layer] = L.baseSpeed[layer];
  }
  // Layer 0 repeats every 56 cells.
  if (layer == 0 && scrollLayers.y[layer] > 0) scrollLayers.y[layer] -= 0x380000;
}

}  // namespace

const StageInfo kStage2 = {2, "data\\hai_02.bmp", "data\\map_02.fmf", {384, 384, 384}, 1, 17, scroll, false, nullptr};
