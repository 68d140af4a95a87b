// fireBulletEnemy: projectiles live in the enemy pool so shots can hit them.
#include "enemies/emitters.h"

#include "combat/player_view.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {
constexpr int kScreenBottom = 480;
constexpr int kSideReach = 200;  // pixels either side of the ship's column
constexpr int kAirLayer = 4;
constexpr int kProjectileClass = 10;
constexpr int kProjectileScore = 1000;
constexpr int kProjectileDeathSound = 12;
constexpr int kProjectileHalfSize = 16;
}  // namespace

void fireBulletEnemy(int angle, int x, int y, int speed, int kind, int delay, int hp) {
  if (kind < 0 || kind >= kProjectileKinds) return;
  if (y / 1024 >= kScreenBottom) return;
  const int edge = fieldMaxX - fieldWidth / 2;
  const int column = clamp(player.x[0] / 1024, edge, -edge) * 1024;
  const int offset = x - column;
  if (offset <= -kSideReach * 1024 || offset >= kSideReach * 1024) return;
  const int slot = findFreeEnemy(kProjectileFirstSlot);
  if (slot < 0 || slot >= enemies.pool.slotsInUse()) return;

  const int a = normAngle(angle);
  resetSlot(enemyPool, slot);
  for (int f = field::started; f <= field::spin; ++f) enemyPool.field[f][slot] = 0;
  enemies.state[slot] = 1;
  enemies.heading[slot] = a;
  enemies.drawAngle[slot] = a;
  enemies.scale[slot] = 0x10000;
  enemies.alpha[slot] = 255;
  enemyPool.field[field::unused41][slot] = 0;
  enemies.param[slot] = speed;
  enemies.x[slot] = x;
  enemies.y[slot] = y;
  enemies.vx[slot] = speed * cos128[a];
  enemies.vy[slot] = speed * sin128[a];
  enemies.halfWidth[slot] = kProjectileHalfSize;
  enemies.halfHeight[slot] = kProjectileHalfSize;
  enemies.hp[slot] = hp;
  enemies.maxHp[slot] = hp;
  enemies.drawLayer[slot] = kAirLayer;
  enemies.hitClass[slot] = kProjectileClass;
  enemies.type[slot] = kProjectileFirstType + kind;
  enemies.imageRow[slot] = kProjectileFirstType + kind;
  enemies.timer[slot] = delay;
  enemies.deathSound[slot] = kProjectileDeathSound;
  enemies.frame[slot] = 0;
  enemies.frameTick[slot] = 0;
  enemies.work9[slot] = 0;
  enemies.phase[slot] = 0;
  enemies.groupId[slot] = 0;
  enemyPool.extra[slot] = 0;
  enemies.score[slot] = kProjectileScore;
}
