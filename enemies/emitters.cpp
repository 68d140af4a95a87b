// fireBulletEnemy: projectiles live in the enemy pool so shots can hit them.
#include "enemies/emitters.h"

#include "combat/player_view.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {
// Shots starting at or below this y, in pixels, are refused.
constexpr int kScreenBottom = 480;
constexpr int kSideReach = 200;  // pixels either side of the ship's column
constexpr int kProjectileScore = 1000;
constexpr int kProjectileDeathSound = se::kBom2;
constexpr int kProjectileHalfSize = 16;
}  // namespace

void fireBulletEnemy(int angle, int x, int y, int speed, int kind, int delay, int hp) {
  if (kind < 0 || kind >= kProjectileKinds) return;
  if (y / kPixel >= kScreenBottom) return;
  // The ship's column is its x clamped between edge and -edge, so near a side of the field the
  // accepted window stops following the ship.
  const int edge = fieldMaxX - fieldWidth / 2;
  const int column = clamp(player.x[0] / kPixel, edge, -edge) * kPixel;
  const int offset = x - column;
  // The start point must lie strictly less than 200 pixels to either side of that column, or
  // nothing is created.
  if (offset <= -kSideReach * kPixel || offset >= kSideReach * kPixel) return;
  // The search starts at slot 128; a negative result, or a slot past those in use, means no
  // projectile is made.
  const int slot = findFreeEnemy(kProjectileFirstSlot);
  if (slot < 0 || slot >= enemies.pool.slotsInUse()) return;

  const int a = normAngle(angle);
  resetSlot(enemyPool, slot);
  enemies.type[slot] = kProjectileFirstType + kind;
  applyStart(slot, {.hp = hp,
                    .halfWidth = kProjectileHalfSize,
                    .halfHeight = kProjectileHalfSize,
                    .hitClass = hitClass::harmful,
                    .score = kProjectileScore,
                    .drawLayer = drawLayer::air,
                    .heading = a,
                    .drawAngle = a,
                    .deathSound = kProjectileDeathSound});
  enemies.state[slot] = objectState::setUp;
  enemies.param[slot] = speed;
  enemies.x[slot] = x;
  enemies.y[slot] = y;
  // The velocity is speed times the cos128 and sin128 table entries at the normalised angle.
  enemies.vx[slot] = speed * cos128[a];
  enemies.vy[slot] = speed * sin128[a];
  // The timer is seeded with the delay that the projectile's own programme waits out.
  enemies.timer[slot] = delay;
  // Projectiles belong to no group and have extra pool data cleared, so a reused slot keeps no
  // leftovers.
  enemies.groupId[slot] = 0;
  enemyPool.extra[slot] = 0;
}
