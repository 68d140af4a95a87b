/*
 * Moves the three scroll layers once per frame. For each layer, the current stage rule sets a
 * target speed from stageState, the speed then steps by 16 toward that target, and the position
 * wraps back up once it passes kLayerWrapAt.
 */
#include "world/scroll_layers.h"

#include "world/angles.h"
#include "world/game_state.h"

ScrollRule scrollRule = defaultScrollRule;

void defaultScrollRule(int i) {
  auto& L = scrollLayers;
  const int s = stageState;
  // Both branches need shuttleState 0, and the held branch sets it to 1, so the sixteenfold target
  // is set once and then left alone.
  if (s == kStageRunning && L.shuttleState[i] == 0) {
    L.field20[i] = 0;
    L.targetSpeed[i] = L.baseSpeed[i];
  } else if (s == kStageHeld && L.shuttleState[i] == 0) {
    // Under this rule a held stage does not stop: each layer rushes on once.
    L.shuttleState[i] = 1;
    L.field20[i] = 0;
    L.targetSpeed[i] = 16 * L.baseSpeed[i];
  }
  // Layer 0 steps up 0x180000 per frame until past -0x200000: from 0 it goes to -0x180000, then to
  // -0x300000.
  if (i == 0 && L.y[i] > -0x200000) L.y[i] -= 0x180000;
}

void scrollOrStop(int i) {
  auto& L = scrollLayers;
  if (stageState == kStageRunning) L.targetSpeed[i] = L.baseSpeed[i];
  if (stageState == kStageHeld) L.targetSpeed[i] = 0;  // the camera stops
}

void updateScrollLayers() {
  auto& L = scrollLayers;
  for (int i = 0; i < kScrollLayers; ++i) {
    scrollRule(i);
    L.speed[i] += 16 * sign(L.targetSpeed[i] - L.speed[i]);
    L.y[i] += L.speed[i];
    // A layer at 0xA0010 lands at -0x3FFFF0.
    if (L.y[i] > kLayerWrapAt) L.y[i] -= kLayerWrapBy;
  }
}
