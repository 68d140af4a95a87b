/*
 * Manages enemy pool slots up to enemyPool.slotsInUse(), the capacity that every search and bounds
 * check uses. Enemies are tied together two ways: a child records its parent and the parent's part
 * list records the child. Every member also carries the root's groupId, which killGroup and
 * freeGroup look for across the whole pool. Spawning resets the slot and sets its type, then runs
 * the type's child set-up or the default link.
 */
#include "enemies/enemy_slots.h"

#include <initializer_list>

#include "assets/tables/enemy_types.h"
#include "enemies/behaviour_table.h"
#include "enemies/programme.h"
#include "world/object_pool.h"
#include "world/random.h"
#include "world/units.h"

namespace {

bool validPartIndex(int index) { return index >= 0 && index < kPartListLength; }

// A child's part index: some parts remember their index (or its parity).
int childPartIndex(int type, int index) {
  const EnemyTypeInfo* row = enemyTypeInfo(type);
  // A type with no table row gets part index 0; with Parity, index 3 becomes 1.
  switch (row != nullptr ? row->partIndex : PartIndexRule::Zero) {
    case PartIndexRule::Index: return index;
    case PartIndexRule::Parity: return index % 2;
    default: return 0;
  }
}

// What a child type without its own set-up gets: its parent's position and
// the links to the parent; it holds its slot in `state` 1.
void defaultChildSetup(int slot, int parent, int index) {
  linkChild(slot, parent, index);
  enemies.state[slot] = objectState::setUp;
}

}  // namespace

bool isEnemySlot(int slot) { return slot >= 0 && slot < enemyPool.slotsInUse(); }

void linkChild(int slot, int parent, int index) {
  const EnemyView& e = enemies;
  e.x[slot] = e.x[parent];
  e.y[slot] = e.y[parent];
  e.parent[slot] = parent;
  if (validPartIndex(index)) e.partList(parent, index) = slot;
  e.groupId[slot] = e.groupId[parent];
}

int findFreeEnemy(int from) {
  const int capacity = enemyPool.slotsInUse();
  // A negative start is searched from slot 0.
  for (int s = from < 0 ? 0 : from; s < capacity; ++s)
    if (enemies.state[s] == objectState::free) return s;
  return capacity;
}

void cloneEnemy(int newSlot, int source, int k, int spacing) {
  if (!isEnemySlot(newSlot) || !isEnemySlot(source)) return;
  const EnemyView& e = enemies;
  e.state[newSlot] = objectState::active;
  // k is the copy's place in the train: k 3 with spacing 10 starts it with timer 30.
  e.timer[newSlot] = k * spacing;
  for (int f :
       {field::type,      field::param,      field::x,        field::halfWidth, field::dirX,       field::vx,
        field::y,         field::halfHeight, field::dirY,     field::vy,        field::drawLayer,  field::hitClass,
        field::scale,     field::alpha,      field::score,    field::dropCount, field::dropBonus,  field::frame,
        field::frameTick, field::fireTimer,  field::started,  field::work1,     field::work2,      field::work3,
        field::work4,     field::imageRow,   field::hitFlash, field::mirror,    field::deathSound, field::phase,
        field::work9})
    enemyPool.field[f][newSlot] = enemyPool.field[f][source];
  e.hp[newSlot] = e.hp[source];
  // maxHp takes the source's current hp, so a copy of a damaged enemy starts with a full gauge.
  // groupId, parent and part links are not copied here.
  e.maxHp[newSlot] = e.hp[source];
  e.heading[newSlot] = e.heading[source];
  e.drawAngle[newSlot] = e.heading[source];
}

void attachPart(int index, int slot, int parent, int ax, int ay, int type, int hp, int imageRow) {
  if (!isEnemySlot(slot) || !isEnemySlot(parent)) return;
  const EnemyView& e = enemies;
  resetSlot(enemyPool, slot);
  e.type[slot] = type;
  applyStart(slot, {.hp = hp,
                    .halfWidth = 16,
                    .halfHeight = 16,
                    .hitClass = hitClass::shootable,
                    .drawLayer = e.drawLayer[parent],
                    .heading = 256,
                    .drawAngle = 256});
  e.imageRow[slot] = imageRow;
  e.anchorX[slot] = ax;
  e.anchorY[slot] = ay;
  // The dreadnought's core runs its own set-up.
  e.state[slot] = type == enemyType::dreadnoughtCore ? objectState::setUp : objectState::active;
  e.parent[slot] = parent;
  if (validPartIndex(index)) e.partList(parent, index) = slot;
  e.partIndex[slot] = index;
  e.groupId[slot] = e.groupId[parent];
}

int spawnChild(int direction, int parent, int type, int index, int offset) {
  if (!isEnemySlot(parent)) return -1;
  const EnemyView& e = enemies;
  const int capacity = enemyPool.slotsInUse();
  int start = parent + offset;
  // The clamp keeps the search start inside the pool. For example, parent 10 with offset 0 and
  // direction +1 searches from 11.
  if (start >= capacity - 1) start = capacity - 1;

  int chosen = -1;
  if (direction == -1) {
    if (start - 1 < 0) {
      e.started[parent] = 999;
      return -1;
    }
    // The downward search stops above slot 1, so it never picks slots 0 or 1. A start of 1 finds
    // nothing and falls back to slot 1.
    for (int s = start - 1; s > 1; --s)
      if (e.state[s] == objectState::free) {
        chosen = s;
        break;
      }
  } else {
    // The upward search stops below capacity - 1, so it never picks the last slot.
    for (int s = start + 1 < 0 ? 0 : start + 1; s < capacity - 1; ++s)
      if (e.state[s] == objectState::free) {
        chosen = s;
        break;
      }
  }
  if (chosen < 0) chosen = 1;  // a full pool: the occupant of slot 1 is replaced

  resetSlot(enemyPool, chosen);
  // The type is set before the set-up lookup so the child set-up sees it. partIndex is written
  // afterwards, overriding any value the set-up left.
  e.type[chosen] = type;
  if (ChildSetup setup = childSetupFor(type))
    setup(chosen, parent, index);
  else
    defaultChildSetup(chosen, parent, index);
  e.partIndex[chosen] = childPartIndex(type, index);
  return chosen;
}

void killGroup(int slot) {
  if (!isEnemySlot(slot)) return;
  const EnemyView& e = enemies;
  const int32_t group = e.groupId[slot];
  const int capacity = enemyPool.slotsInUse();
  for (int s = 0; s < capacity; ++s) {
    // Members that are being set up or are already dying are left as they are.
    if (e.groupId[s] != group || e.state[s] != objectState::active) continue;
    e.state[s] = objectState::dying;
    // Score and drops are zeroed before dying starts, so whatever a death routine reads from them
    // is 0.
    e.score[s] = 0;
    e.dropCount[s] = 0;
    e.deathTimer[s] = 0;
    e.spin[s] = game::rand() % 8 - 4;
  }
}

void freeGroup(int slot) {
  if (!isEnemySlot(slot)) return;
  const EnemyView& e = enemies;
  const int32_t group = e.groupId[slot];
  const int capacity = enemyPool.slotsInUse();
  for (int s = 0; s < capacity; ++s) {
    // Members in any state are freed, and their groupId returns to 0.
    if (e.groupId[s] != group) continue;
    e.state[s] = objectState::free;
    e.groupId[s] = 0;
  }
}
