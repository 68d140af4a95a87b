// Free-slot search shared by the shot pool and the drops.
#include "combat/player_shots.h"

int firstFreeSlot(ObjectPool& pool) {
  const int n = pool.slotsInUse();
  for (int i = 0; i < n; ++i)
    if (pool.field[field::state][i] == 0) return i;
  return -1;
}
