// The one record type of every pool of moving objects: scroll layers, the
// player and its options, player shots, enemies, enemy bullets, particles and
// items. A structure of arrays: 104 fields of 1024 signed 32-bit integers
// (field k of slot i is field[k][i]; each column is padded by one cache line,
// see kFieldStride), two 128-entry position-history rings per slot and one
// extra integer per slot.
//
// Code reads fields by name through a view: `enemies.hp[slot] -= damage`.
// A view is a constant object of references to the pool's field arrays, so an
// access compiles to the same address arithmetic as field[28][slot].
#pragma once

#include <cstdint>

constexpr int kPoolFields = 104;
constexpr int kPoolSlots = 1024;
constexpr int kHistoryLength = 128;
constexpr int kImageRows = 512;
constexpr int kImageColumns = 16;
constexpr int kPartListLength = 32;
constexpr int kPartListOwners = 512;

// A field's column is 1024 slots and one cache line more: columns of exactly
// 4 KiB would put slot i of every field in the same cache set, and the pool
// loops, which read a dozen fields of a slot together, would keep evicting
// their own lines.
constexpr int kFieldStride = kPoolSlots + 16;

using PoolField = int32_t (&)[kFieldStride];

// Field numbers shared by every pool (their meaning for enemies in brackets
// where a pool gives its own).
namespace field {
constexpr int x = 0, vx = 1, dirX = 2, anchorX = 3, linkX = 4, halfWidth = 7;
constexpr int y = 8, vy = 9, dirY = 10, anchorY = 11, linkY = 12, halfHeight = 15;
constexpr int drawLayer = 16, hitClass = 17, state = 18, started = 19;
constexpr int work1 = 20, work2 = 21, work3 = 22, work4 = 23, work5 = 24, work6 = 25;
constexpr int spin = 26, fireTimer = 27, hp = 28, maxHp = 29, dropCount = 31, dropBonus = 32;
constexpr int score = 34, unused35 = 35, type = 36, heading = 37, work7 = 38, scale = 39, alpha = 40;
constexpr int unused41 = 41, drawAngle = 42, linkCount = 44, frame = 45, frameTick = 46, imageRow = 48;
constexpr int parent = 50, partListFirst = 51, partListLast = 66;
constexpr int partIndex = 83, groupId = 84, param = 85, timer = 86, hitFlash = 87, spawnParam = 88;
constexpr int deathTimer = 89, mirror = 90, phase = 91, work8 = 92, deathSound = 93, work9 = 94;
constexpr int imageTableFirst = 95, imageTableLast = 102, poolValues = 103;
}  // namespace field

struct ObjectPool {
  int32_t field[kPoolFields][kFieldStride];
  int32_t historyX[kPoolSlots][kHistoryLength];
  int32_t historyY[kPoolSlots][kHistoryLength];
  int32_t extra[kPoolSlots];

  // Field 103: element 0 the capacity (slots the loops visit), element 1 the
  // pool counter (enemies: group serial), element 2 a second pool value.
  int32_t& capacity() { return field[field::poolValues][0]; }
  int32_t& counter() { return field[field::poolValues][1]; }
  int32_t& secondValue() { return field[field::poolValues][2]; }

  // Fields 95..102 as 512 rows x 16 columns of image handles. An index past
  // the table wraps around inside it rather than reaching other fields.
  int32_t& image(int row, int column) {
    const unsigned flat = static_cast<unsigned>(row * kImageColumns + column) % (kImageRows * kImageColumns);
    return field[field::imageTableFirst + flat / kPoolSlots][flat % kPoolSlots];
  }
  // Fields 51..66 as 512 enemies x 32 part slots (wrapping likewise).
  int32_t& partList(int slot, int index) {
    const unsigned flat = static_cast<unsigned>(slot * kPartListLength + index) % (kPartListOwners * kPartListLength);
    return field[field::partListFirst + flat / kPoolSlots][flat % kPoolSlots];
  }

  // The first slot from `slot` on, below `end` (at most the capacity clamped),
  // whose state is not 0 (free), or `end` when there is none. The pool loops
  // step from one slot in use to the next with it, eight free slots at a
  // time, and since it reads the states as they are when called, a slot that
  // an earlier one fills in the same pass is still visited.
  int nextInUse(int slot, int end) const {
    const int32_t* state = field[field::state];
    if (slot < end && state[slot] != 0) return slot;  // a busy pool: the next slot
    while (slot + 8 <= end) {
      int32_t any = 0;
      for (int k = 0; k < 8; ++k) any |= state[slot + k];
      if (any != 0) break;
      slot += 8;
    }
    while (slot < end && state[slot] == 0) ++slot;
    return slot;
  }

  // Capacity clamped to the arrays, for loops over hostile or unset values.
  int slotsInUse() const {
    const int c = field[field::poolValues][0];
    return c < 0 ? 0 : (c > kPoolSlots ? kPoolSlots : c);
  }
};

// The fields every pool shares, by name. Other pools give some fields their own
// names: derive a view of your own and add them (see EnemyView).
struct PoolView {
  ObjectPool& pool;
  PoolField x, vx, y, vy, halfWidth, halfHeight, state, type, heading, scale, alpha, drawAngle, frame, frameTick,
      imageRow, param, timer, mirror, phase;

  constexpr explicit PoolView(ObjectPool& p)
      : pool(p), x(p.field[field::x]), vx(p.field[field::vx]), y(p.field[field::y]), vy(p.field[field::vy]),
        halfWidth(p.field[field::halfWidth]), halfHeight(p.field[field::halfHeight]), state(p.field[field::state]),
        type(p.field[field::type]), heading(p.field[field::heading]), scale(p.field[field::scale]),
        alpha(p.field[field::alpha]), drawAngle(p.field[field::drawAngle]), frame(p.field[field::frame]),
        frameTick(p.field[field::frameTick]), imageRow(p.field[field::imageRow]), param(p.field[field::param]),
        timer(p.field[field::timer]), mirror(p.field[field::mirror]), phase(p.field[field::phase]) {}
};

// The enemy pool's fields by name.
struct EnemyView : PoolView {
  PoolField dirX, anchorX, linkX, dirY, anchorY, linkY, drawLayer, hitClass, started, work1, work2, work3, work4, work5,
      work6, spin, fireTimer, hp, maxHp, dropCount, dropBonus, score, work7, linkCount, parent, partIndex, groupId,
      hitFlash, spawnParam, deathTimer, work8, deathSound, work9;

  constexpr explicit EnemyView(ObjectPool& p)
      : PoolView(p), dirX(p.field[field::dirX]), anchorX(p.field[field::anchorX]), linkX(p.field[field::linkX]),
        dirY(p.field[field::dirY]), anchorY(p.field[field::anchorY]), linkY(p.field[field::linkY]),
        drawLayer(p.field[field::drawLayer]), hitClass(p.field[field::hitClass]), started(p.field[field::started]),
        work1(p.field[field::work1]), work2(p.field[field::work2]), work3(p.field[field::work3]),
        work4(p.field[field::work4]), work5(p.field[field::work5]), work6(p.field[field::work6]),
        spin(p.field[field::spin]), fireTimer(p.field[field::fireTimer]), hp(p.field[field::hp]),
        maxHp(p.field[field::maxHp]), dropCount(p.field[field::dropCount]), dropBonus(p.field[field::dropBonus]),
        score(p.field[field::score]), work7(p.field[field::work7]), linkCount(p.field[field::linkCount]),
        parent(p.field[field::parent]), partIndex(p.field[field::partIndex]), groupId(p.field[field::groupId]),
        hitFlash(p.field[field::hitFlash]), spawnParam(p.field[field::spawnParam]),
        deathTimer(p.field[field::deathTimer]), work8(p.field[field::work8]), deathSound(p.field[field::deathSound]),
        work9(p.field[field::work9]) {}

  // An enemy's part list entry (its parts' slots).
  int32_t& partList(int slot, int index) const { return pool.partList(slot, index); }
};

// The game's pools; they live for the whole process.
extern ObjectPool scrollPool;    // scroll layers, capacity 8
extern ObjectPool playerPool;    // the ship and its options
extern ObjectPool shotPool;      // player shots, capacity 128
extern ObjectPool enemyPool;     // enemies, capacity 512
extern ObjectPool bulletPool;    // enemy bullets, capacity 1024
extern ObjectPool particlePool;  // particles, capacity 768
extern ObjectPool itemPool;      // items, capacity 256

inline constexpr EnemyView enemies{enemyPool};

constexpr int kEnemyCapacity = 512;
constexpr int kBulletCapacity = 1024;
constexpr int kShotCapacity = 128;
constexpr int kParticleCapacity = 768;
constexpr int kItemCapacity = 256;
constexpr int kScrollCapacity = 8;

// Start-up: sets every pool's capacity and the playfield width (400 pixels).
void setPoolCapacities();

// For all 1024 slots: fields 0..50 and 83..94 to 0, both history rings and the
// extra integer to 0, the pool counter and second value to 0. The part lists,
// the image table and the capacity stay.
void clearPool(ObjectPool& pool);

// Default values of a fresh object (hit box 32 x 32 half sizes, air layer,
// untouchable, score 100, scale 1.0, alpha 255). Position, state, type, group,
// spawn parameter and part list are kept.
void resetSlot(ObjectPool& pool, int slot);
