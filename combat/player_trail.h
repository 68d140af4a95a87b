// The ring of the last 128 ship positions the options steer to: slot 0's
// position-history rings of the player pool, with the pool's second value as
// the ring's head.
#pragma once

#include "world/object_pool.h"

constexpr int kTrailLength = kHistoryLength;

inline int trailHead() { return playerPool.secondValue() & (kTrailLength - 1); }
inline int trailX(int i) { return playerPool.historyX[0][i & (kTrailLength - 1)]; }
inline int trailY(int i) { return playerPool.historyY[0][i & (kTrailLength - 1)]; }

// Advances the head and stores the ship's position there.
inline void recordTrailPoint() {
  const int head = (trailHead() + 1) % kTrailLength;
  playerPool.secondValue() = head;
  playerPool.historyX[0][head] = playerPool.field[field::x][0];
  playerPool.historyY[0][head] = playerPool.field[field::y][0];
}

// Every trail entry at the ship's position, head 0.
inline void resetTrail() {
  playerPool.secondValue() = 0;
  for (int i = 0; i < kTrailLength; ++i) {
    playerPool.historyX[0][i] = playerPool.field[field::x][0];
    playerPool.historyY[0][i] = playerPool.field[field::y][0];
  }
}
