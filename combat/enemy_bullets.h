// Enemy bullets: the bullet record, the one way bullets are created, and their
// per-frame flight.
#pragma once

#include "combat/bullet_kinds.h"
#include "world/object_pool.h"

namespace bulletField {
constexpr int turnDir = 19, turnCount = 20, turnStep = 21, turnLimit = 22, setupValue = 26, age = 94;
}

// The enemy-bullet pool's fields by name; `grazed` is the extra per-slot integer.
struct BulletView : PoolView {
  PoolField turnDir, turnCount, turnStep, turnLimit, setupValue, age;
  int32_t (&grazed)[kPoolSlots];
  constexpr explicit BulletView(ObjectPool& p)
      : PoolView(p), turnDir(p.field[bulletField::turnDir]), turnCount(p.field[bulletField::turnCount]),
        turnStep(p.field[bulletField::turnStep]), turnLimit(p.field[bulletField::turnLimit]),
        setupValue(p.field[bulletField::setupValue]), age(p.field[bulletField::age]), grazed(p.extra) {}
};

inline constexpr BulletView bullets{bulletPool};

namespace bulletState {
constexpr int free = 0, waiting = 1, flying = 2, vanishing = 3;
}

// The shared image row of the vanishing animation.
constexpr int kVanishRow = 128;
// While the cancel timer is at least this, no bullets appear (except on Hard).
constexpr int kCancelWindow = 30;

// Creates one bullet of `kind` at (x, y) flying at `angle` with `speed`
// (about 1/8 pixel per frame per unit) after `delay` frames, or none: during
// the cancel window, off screen, inside a wall (unless ignoreWalls) or when
// the pool is full.
void fireBullet(int angle, int x, int y, int speed, int kind, int delay, bool ignoreWalls);

// Moves every enemy bullet one frame: flight, graze, hits on the ship, vanishing.
void updateEnemyBullets();
