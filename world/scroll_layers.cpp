#include "world/scroll_layers.h"

#include "app/scene_flow.h"
#include "world/angles.h"

namespace {

constexpr int kCell = 0x10000;

void chooseTarget(int i) {
  auto& L = scrollLayers;
  const int s = stageState;
  switch (stageId) {
    case 1:
    case 11:
      if (s == 0) L.targetSpeed[i] = L.baseSpeed[i];
      if (s == 1) L.targetSpeed[i] = 0;
      if (i == 0 && L.y[i] > 0) L.y[i] -= 0x380000;  // layer 0 repeats every 56 cells
      break;
    case 2:
      if (s == 0) L.targetSpeed[i] = L.baseSpeed[i];
      if (s == 1) L.targetSpeed[i] = 0;
      if (s == 2 && L.shuttleState[i] == 0) {
        L.shuttleState[i] = 3;
        L.targetSpeed[i] = -L.baseSpeed[i];
      }
      // The boss fight swings the map back and forth between 20 and 40
      // cells above its start.
      if (L.shuttleState[i] == 2 && L.y[i] / kCell > -20) {
        L.shuttleState[i] = 3;
        L.targetSpeed[i] = -L.baseSpeed[i];
      } else if (L.shuttleState[i] == 3 && L.y[i] / kCell < -40) {
        L.shuttleState[i] = 2;
        L.targetSpeed[i] = L.baseSpeed[i];
      }
      if (i == 0 && L.y[i] > 0) L.y[i] -= 0x380000;
      break;
    case 3:
      if (s == 0) L.targetSpeed[i] = L.baseSpeed[i];
      if (s == 1) L.targetSpeed[i] = 0;
      // The lower layers come to rest for good near the end of the stage.
      if ((i == 0 && L.y[i] > -0x200000) || (i == 1 && L.y[i] > 0)) {
        L.baseSpeed[i] = 0;
        L.targetSpeed[i] = 0;
      }
      break;
    case 4:
    case 5:
    case 6:
      if (s == 0) L.targetSpeed[i] = L.baseSpeed[i];
      if (s == 1) L.targetSpeed[i] = 0;
      break;
    default:
      if (s == 0 && L.shuttleState[i] == 0) {
        L.field20[i] = 0;
        L.targetSpeed[i] = L.baseSpeed[i];
      } else if (s == 1 && L.shuttleState[i] == 0) {
        L.shuttleState[i] = 1;
        L.field20[i] = 0;
        L.targetSpeed[i] = 16 * L.baseSpeed[i];
      }
      if (i == 0 && L.y[i] > -0x200000) L.y[i] -= 0x180000;
      break;
  }
}

}  // namespace

void updateScrollLayers() {
  auto& L = scrollLayers;
  for (int i = 0; i < kScrollLayers; ++i) {
    chooseTarget(i);
    L.speed[i] += 16 * sign(L.targetSpeed[i] - L.speed[i]);
    L.y[i] += L.speed[i];
    if (L.y[i] > kLayerWrapAt) L.y[i] -= kLayerWrapBy;
  }
}
