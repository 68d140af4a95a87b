// Items: magic crystals, gold coins, option items and medals; how they fall,
// drift to the ship and are collected.
#pragma once

#include "world/object_pool.h"

namespace itemState {
constexpr int free = 0, falling = 2, collected = 3;
}

namespace itemKind {
constexpr int crystal = 0, coin = 1, option = 2, medal = 3;
}

// The item pool's fields by name (score: points or chain value).
struct ItemView : PoolView {
  PoolField score;
  constexpr explicit ItemView(ObjectPool& p) : PoolView(p), score(p.field[field::score]) {}
};

inline constexpr ItemView items{itemPool};

// First free item slot below `limit` (clamped to the capacity), or -1.
int firstFreeItem(int limit);

// What a new item starts with; the rest of its fields are zero or defaults.
struct ItemStart {
  int kind;
  int x, y, vx, vy;
  int scale;  // 16.16
  int timer;  // frames already counted (collection waits past 30)
  int frame;  // a medal's chain level
  int score;
  int drawAngle;
};

// Fills `slot` as a falling item (half sizes 32 x 32; coins set their own).
void placeItem(int slot, const ItemStart& start);

// The drops of a killed enemy at (x, y): `smallCount` crystals and, when
// `bonus` is above 0, an option item (while options are due) or a medal.
void dropItems(int x, int y, int smallCount, int bonus);

// Items fall, drift to the ship and are collected (once per play frame).
void updateItems();

// Every option slot that is empty or falling away gets its option back, to
// the ship from below the screen; the count grows with each but never past
// the four slots. The character without options gets none.
void returnAllOptions(int ship);
