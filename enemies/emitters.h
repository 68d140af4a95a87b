// Heavier enemy projectiles (rockets, bombs, shell carriers, homing missiles):
// enemies of types 480..487 that shots can bring down.
#pragma once

#include "assets/tables/enemy_types.h"

constexpr int kProjectileFirstType = enemyType::rocket;
constexpr int kProjectileKinds = 8;
constexpr int kProjectileFirstSlot = 128;  // projectiles never take the first enemy slots

// The projectile kinds 0..7 that fireBulletEnemy takes: kind k is enemy type
// kProjectileFirstType + k (enemies/projectiles.cpp gives each its flight).
namespace projectileKind {
constexpr int rocket = enemyType::rocket - kProjectileFirstType;                // speeds up, trailing smoke
constexpr int pairRocket = enemyType::pairRocket - kProjectileFirstType;        // drops pairs of bullets, opening wider
constexpr int bomb = enemyType::bomb - kProjectileFirstType;                    // thrown fast, then falls
constexpr int ringCarrier = enemyType::ringCarrier - kProjectileFirstType;      // slow, shedding rings of eight bullets
constexpr int sprayer = enemyType::sprayer - kProjectileFirstType;              // sprays a sweeping fan, then hovers
constexpr int homingMissile = enemyType::homingMissile - kProjectileFirstType;  // turns toward the ship, firing at it
constexpr int mineDrone = enemyType::mineDrone - kProjectileFirstType;          // drops delayed bullets to both sides
constexpr int tailGunner = enemyType::tailGunner - kProjectileFirstType;  // turns toward the ship, firing behind it
static_assert(tailGunner == kProjectileKinds - 1);
}  // namespace projectileKind

// Creates one projectile enemy of type 480 + kind flying at `angle` with
// `speed` after `delay` frames, or none: near the bottom edge, too far to the
// side of the ship, for a kind outside 0..7, or when the enemy pool is full.
void fireBulletEnemy(int angle, int x, int y, int speed, int kind, int delay, int hp);
