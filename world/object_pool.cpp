#include "world/object_pool.h"

#include <cstring>

#include "world/playfield.h"

ObjectPool scrollPool;
ObjectPool playerPool;
ObjectPool shotPool;
ObjectPool enemyPool;
ObjectPool bulletPool;
ObjectPool particlePool;
ObjectPool itemPool;

void setPoolCapacities() {
  enemyPool.capacity() = kEnemyCapacity;
  bulletPool.capacity() = kBulletCapacity;
  shotPool.capacity() = kShotCapacity;
  particlePool.capacity() = kParticleCapacity;
  itemPool.capacity() = kItemCapacity;
  scrollPool.capacity() = kScrollCapacity;
  fieldWidth = 400;
}

void clearPool(ObjectPool& pool) {
  // Fields are contiguous, so each run of fields is one block.
  std::memset(pool.field[0], 0, sizeof pool.field[0] * (field::parent + 1));
  std::memset(pool.field[field::partIndex], 0, sizeof pool.field[0] * (field::work9 - field::partIndex + 1));
  std::memset(pool.historyX, 0, sizeof pool.historyX);
  std::memset(pool.historyY, 0, sizeof pool.historyY);
  std::memset(pool.extra, 0, sizeof pool.extra);
  pool.counter() = 0;
  pool.secondValue() = 0;
}

void resetSlot(ObjectPool& pool, int slot) {
  if (slot < 0 || slot >= kPoolSlots) return;
  auto set = [&](int k, int32_t v) { pool.field[k][slot] = v; };
  auto setRange = [&](int first, int last, int32_t v) {
    for (int k = first; k <= last; ++k) pool.field[k][slot] = v;
  };
  set(field::vx, 0);
  set(field::dirX, 0);
  set(field::anchorX, 0);
  set(field::linkX, 0);
  set(field::halfWidth, 32);
  set(field::vy, 0);
  set(field::dirY, 0);
  set(field::anchorY, 0);
  set(field::linkY, 0);
  set(field::halfHeight, 32);
  set(field::drawLayer, 4);
  set(field::hitClass, 1);
  setRange(field::started, 33, 0);
  set(field::score, 100);
  set(field::unused35, 0xFFFF);
  set(field::heading, 0);
  set(field::work7, 0);
  set(field::scale, 0x10000);
  set(field::alpha, 255);
  setRange(field::drawAngle, field::parent, 0);
  set(field::partIndex, 0);
  setRange(field::param, field::hitFlash, 0);
  setRange(field::deathTimer, field::work9, 0);
}
