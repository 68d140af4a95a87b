/*
 * Defines the process-wide pools and how their slots are prepared: setPoolCapacities sets the
 * capacities that bound the pool loops, clearPool zeroes a pool's per-object fields, and resetSlot
 * writes a fresh object's defaults from a table of field runs.
 */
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
  // Zeroed one by one so that element 0 of field 103, the capacity, survives.
  pool.counter() = 0;
  pool.secondValue() = 0;
}

namespace {

// Defaults of a fresh object, as runs of fields sharing one value.
struct FieldDefault {
  int first, last;
  int32_t value;
};
// Each run covers every field from first to last, so {vx, linkX} sets fields 1..4. Fields not
// listed keep their values: x, y, state, type, groupId, spawnParam, the part lists, the image
// table and fields 5, 6, 13 and 14.
constexpr FieldDefault kSlotDefaults[] = {
    {field::vx, field::linkX, 0},
    {field::halfWidth, field::halfWidth, 32},
    {field::vy, field::linkY, 0},
    {field::halfHeight, field::halfHeight, 32},
    {field::drawLayer, field::drawLayer, 4},
    {field::hitClass, field::hitClass, 1},
    {field::started, 33, 0},
    {field::score, field::score, 100},
    {field::unused35, field::unused35, 0xFFFF},
    {field::heading, field::work7, 0},
    {field::scale, field::scale, 0x10000},
    {field::alpha, field::alpha, 255},
    {field::unused41, field::parent, 0},
    {field::partIndex, field::partIndex, 0},
    {field::param, field::hitFlash, 0},
    {field::deathTimer, field::work9, 0},
};

}  // namespace

void resetSlot(ObjectPool& pool, int slot) {
  // An out-of-range slot is ignored, so nothing is written outside the field columns.
  if (slot < 0 || slot >= kPoolSlots) return;
  for (const FieldDefault& d : kSlotDefaults)
    for (int k = d.first; k <= d.last; ++k) pool.field[k][slot] = d.value;
}
