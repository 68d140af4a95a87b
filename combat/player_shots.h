// Player shots: the volleys of each character's weapon, their flight, the hit
// test against enemies and what a kill produces.
#pragma once

#include <cstdint>

#include "world/object_pool.h"

namespace shotField {
constexpr int offsetX = 3, damage = 33, pointCount = 34, additive = 41, speed = 85;
}  // namespace shotField

struct ShotView : PoolView {
  PoolField offsetX, damage, pointCount, additive, speed;

  constexpr explicit ShotView(ObjectPool& p)
      : PoolView(p), offsetX(p.field[shotField::offsetX]), damage(p.field[shotField::damage]),
        pointCount(p.field[shotField::pointCount]), additive(p.field[shotField::additive]),
        speed(p.field[shotField::speed]) {}
};

inline constexpr ShotView shots{shotPool};

namespace shotState {
constexpr int free = 0, flying = 1, vanishing = 3;
}

enum class FireMode { normal, charged };

// One volley for the ship's shot set, the new cooldown, then one shot per option.
void fireShots(FireMode mode);

// Once per play frame after the enemies: shots fly, hit, kill and vanish.
void updatePlayerShots();

// A bomb's blast (behaviour 8) at (x, y); nothing when the pool is full.
void spawnBlast(int x, int y);

// Whether shots of this behaviour pass through what they hit.
constexpr bool piercing(int behaviour) { return behaviour == 5 || behaviour == 6 || behaviour == 8; }

// The enemies shots can hit in this frame, in slot order: the active and
// touchable ones. A hit only ever takes an enemy out of this set (a kill makes
// it dying) and nothing in the shots' frame brings one in, so the list taken
// before the shots fly serves every shot of the frame, and each shot tests
// these few enemies instead of the whole pool.
struct ShotTargets {
  int count = 0;
  int16_t slot[kPoolSlots];
};
void collectShotTargets(ShotTargets& targets);

// Tests the shot in `slot` against the enemies of `targets` and applies the hits.
void hitEnemies(int slot, const ShotTargets& targets);
// The same against the enemies as they are now (one shot on its own).
void hitEnemies(int slot);

// First slot with state 0 below the pool's capacity, or -1 when it is full.
int firstFreeSlot(ObjectPool& pool);

// The enemy in `slot` is killed by a shot: points, burst, pop-up, cancel, drops.
void killEnemy(int slot);
