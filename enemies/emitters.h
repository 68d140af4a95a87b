// Heavier enemy projectiles (rockets, bombs, shell carriers, homing missiles):
// enemies of types 480..487 that shots can bring down.
#pragma once

#include "assets/tables/enemy_types.h"

constexpr int kProjectileFirstType = enemyType::rocket;
constexpr int kProjectileKinds = 8;
constexpr int kProjectileFirstSlot = 128;  // projectiles never take the first enemy slots

// Creates one projectile enemy of type 480 + kind flying at `angle` with
// `speed` after `delay` frames, or none: near the bottom edge, too far to the
// side of the ship, for a kind outside 0..7, or when the enemy pool is full.
void fireBulletEnemy(int angle, int x, int y, int speed, int kind, int delay, int hp);
