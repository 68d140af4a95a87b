/*
 * Exercises the enemy pool, whose fields are per-slot arrays addressed as field[f][slot] and
 * reached by name through the enemies view, covering clearing, resetting, the free-slot search,
 * cloning, attaching parts, spawning children and ending groups. State 0 marks a free slot, 2 an
 * active one, 3 a dying one. Every test starts from an empty 512-slot pool and a generator seeded
 * with 1.
 */
#include <gtest/gtest.h>

#include "enemies/enemy_slots.h"
#include "world/object_pool.h"
#include "world/random.h"

namespace {

class EnemyPoolTest : public ::testing::Test {
 protected:
  // Capacities are set before the pool is cleared; clearing keeps the capacity, so later clears
  // need no second set-up.
  void SetUp() override {
    setPoolCapacities();
    clearPool(enemyPool);
    game::srand(1);
  }
  // Occupies every slot in [first, last).
  static void fill(int first, int last) {
    for (int s = first; s < last; ++s) enemies.state[s] = 2;
  }
  // The view is held const, yet its fields are written through it, so they give write access into
  // enemyPool.
  const EnemyView& e = enemies;
};

TEST_F(EnemyPoolTest, NamedFieldsAreThePoolsFields) {
  e.hp[7] = 123;
  e.groupId[7] = 9;
  EXPECT_EQ(enemyPool.field[28][7], 123);
  EXPECT_EQ(enemyPool.field[84][7], 9);
  // part lists: 32 per enemy across fields 51..66; the image table 16 per row
  // across fields 95..102
  e.partList(33, 5) = 77;
  EXPECT_EQ(enemyPool.field[51 + (33 * 32 + 5) / 1024][(33 * 32 + 5) % 1024], 77);
  enemyPool.image(511, 15) = 42;
  EXPECT_EQ(enemyPool.field[102][1023], 42);
}

// clearPool zeroes the per-slot fields, the counter, the position history and extra, but leaves
// fields 51 to 102 (part lists, images and anything between them) and the capacity.
TEST_F(EnemyPoolTest, ClearKeepsPartListsImagesAndCapacity) {
  e.x[3] = 5;
  e.work9[3] = 6;
  e.partList(3, 0) = 44;
  enemyPool.image(3, 1) = 55;
  enemyPool.field[70][3] = 66;  // unused field inside the kept range
  enemyPool.counter() = 12;
  enemyPool.historyX[3][127] = 1;
  enemyPool.extra[3] = 1;
  clearPool(enemyPool);
  EXPECT_EQ(e.x[3], 0);
  EXPECT_EQ(e.work9[3], 0);
  EXPECT_EQ(enemyPool.counter(), 0);
  EXPECT_EQ(enemyPool.historyX[3][127], 0);
  EXPECT_EQ(enemyPool.extra[3], 0);
  EXPECT_EQ(e.partList(3, 0), 44);
  EXPECT_EQ(enemyPool.image(3, 1), 55);
  EXPECT_EQ(enemyPool.field[70][3], 66);
  EXPECT_EQ(enemyPool.capacity(), 512);
}

// resetSlot keeps position, state, type, group and spawn parameter, zeroes the working fields,
// leaves fields outside its set such as 5 alone, and writes fixed defaults for size, layer, hit
// class, score, scale and alpha.
TEST_F(EnemyPoolTest, ResetSetsDefaultsAndKeepsIdentity) {
  e.x[4] = 1000;
  e.y[4] = 2000;
  e.state[4] = 1;
  e.type[4] = 11;
  e.groupId[4] = 3;
  e.spawnParam[4] = 8;
  e.hp[4] = 99;
  e.timer[4] = 50;
  e.work9[4] = 7;
  enemyPool.field[41][4] = 5;
  enemyPool.field[5][4] = 6;  // not a reset field
  resetSlot(enemyPool, 4);
  EXPECT_EQ(enemyPool.field[41][4], 0);
  EXPECT_EQ(enemyPool.field[5][4], 6);
  EXPECT_EQ(e.x[4], 1000);
  EXPECT_EQ(e.y[4], 2000);
  EXPECT_EQ(e.state[4], 1);
  EXPECT_EQ(e.type[4], 11);
  EXPECT_EQ(e.groupId[4], 3);
  EXPECT_EQ(e.spawnParam[4], 8);
  EXPECT_EQ(e.hp[4], 0);
  EXPECT_EQ(e.timer[4], 0);
  EXPECT_EQ(e.work9[4], 0);
  EXPECT_EQ(e.halfWidth[4], 32);
  EXPECT_EQ(e.halfHeight[4], 32);
  EXPECT_EQ(e.drawLayer[4], 4);
  EXPECT_EQ(e.hitClass[4], 1);
  EXPECT_EQ(e.score[4], 100);
  EXPECT_EQ(enemyPool.field[35][4], 0xFFFF);
  EXPECT_EQ(e.scale[4], 0x10000);
  EXPECT_EQ(e.alpha[4], 255);
}

// The result is the first free slot at or after the start, or the capacity, 512, when none is
// free.
TEST_F(EnemyPoolTest, FindFreeSearchesUpToTheCapacity) {
  fill(0, 10);
  EXPECT_EQ(findFreeEnemy(0), 10);
  EXPECT_EQ(findFreeEnemy(20), 20);
  fill(128, 512);
  EXPECT_EQ(findFreeEnemy(128), 512);  // none free: the capacity
}

// The copy is made active with a timer of index times interval (3 * 24 = 72); maxHp comes from the
// source's current hp, drawAngle from its heading, and group and spawn parameter are cleared.
TEST_F(EnemyPoolTest, CloneCopiesTheFlightButNotTheGroup) {
  e.type[0] = 3;
  e.hp[0] = 80;
  e.maxHp[0] = 100;
  e.heading[0] = 300;
  e.drawAngle[0] = 12;
  e.x[0] = -5000;
  e.deathSound[0] = 13;
  e.groupId[0] = 4;
  e.spawnParam[0] = 9;
  cloneEnemy(5, 0, 3, 24);
  EXPECT_EQ(e.state[5], 2);
  EXPECT_EQ(e.timer[5], 72);
  EXPECT_EQ(e.type[5], 3);
  EXPECT_EQ(e.hp[5], 80);
  EXPECT_EQ(e.maxHp[5], 80);  // hit points at the copy's creation
  EXPECT_EQ(e.drawAngle[5], 300);
  EXPECT_EQ(e.x[5], -5000);
  EXPECT_EQ(e.deathSound[5], 13);
  EXPECT_EQ(e.groupId[5], 0);
  EXPECT_EQ(e.spawnParam[5], 0);
}

// Only three slots are free, so copies 1 to 3 take 509, 510 and 511 and the last, made third, has
// timer 3 * 24; copies 4 to 7 get 512 back from findFreeEnemy and leave slot 512 unwritten.
TEST_F(EnemyPoolTest, ASquadronEnteringANearlyFullPoolLosesItsLastCopies) {
  fill(1, 509);  // slot 0 is the leader; 509..511 are free
  e.state[0] = 2;
  e.type[0] = 3;
  for (int k = 1; k <= 7; ++k) cloneEnemy(findFreeEnemy(0), 0, k, 24);
  for (int s : {509, 510, 511}) EXPECT_EQ(e.type[s], 3) << s;
  EXPECT_EQ(e.timer[511], 3 * 24);
  EXPECT_EQ(e.state[512], 0);  // nothing written past the capacity
  EXPECT_EQ(e.type[512], 0);
}

// The part is entered in the parent's part list at the index given first, which it also keeps as
// partIndex, and takes the parent's group and draw layer; hp and maxHp start equal.
TEST_F(EnemyPoolTest, AttachPartLinksIntoTheParentsGroup) {
  e.groupId[10] = 6;
  e.drawLayer[10] = 3;
  attachPart(2, 40, 10, 16, -8, 9, 300, 9);
  EXPECT_EQ(e.state[40], 2);
  EXPECT_EQ(e.parent[40], 10);
  EXPECT_EQ(e.partList(10, 2), 40);
  EXPECT_EQ(e.partIndex[40], 2);
  EXPECT_EQ(e.groupId[40], 6);
  EXPECT_EQ(e.drawLayer[40], 3);
  EXPECT_EQ(e.hp[40], 300);
  EXPECT_EQ(e.maxHp[40], 300);
  EXPECT_EQ(e.anchorX[40], 16);
  EXPECT_EQ(e.anchorY[40], -8);
  EXPECT_EQ(e.halfWidth[40], 16);
  EXPECT_EQ(e.hitClass[40], 2);
  EXPECT_EQ(e.heading[40], 256);
  EXPECT_EQ(e.deathSound[40], 11);
  attachPart(0, 41, 10, 0, 0, 49, 10, 49);
  EXPECT_EQ(e.state[41], 1);  // runs its own set-up
}

// From the table: upward search begins just after parent plus offset (10 + 5 gives 16), downward
// just before the parent, a start past the pool is pulled back to 510, neither search uses slot
// 511 or goes below 1, and a search that runs out settles on slot 1 even when it is occupied. The
// pool is cleared for each case because the cases share it.
TEST_F(EnemyPoolTest, SpawnChildSearchRules) {
  const struct {
    const char* what;
    int direction, parent, offset, occupiedFrom, occupiedTo;
    int expectedSlot;
  } cases[] = {
      {"upward from after the parent", 1, 10, 0, 0, 20, 20},
      {"any other direction counts as upward", 7, 10, 5, 0, 0, 16},
      {"downward", -1, 10, 0, 0, 0, 9},
      {"downward skips occupied slots", -1, 10, 0, 5, 10, 4},
      {"upward stops before the last slot: slot 1 is taken", 1, 500, 0, 0, 511, 1},
      {"downward stops before slot 1", -1, 5, 0, 2, 5, 1},
      {"a start past the end searches from the end", -1, 500, 50, 0, 0, 510},
  };
  for (const auto& c : cases) {
    clearPool(enemyPool);
    fill(c.occupiedFrom, c.occupiedTo);
    e.state[c.parent] = 2;
    e.groupId[c.parent] = 3;
    EXPECT_EQ(spawnChild(c.direction, c.parent, 470, 1, c.offset), c.expectedSlot) << c.what;
    EXPECT_EQ(e.type[c.expectedSlot], 470) << c.what;
    EXPECT_EQ(e.groupId[c.expectedSlot], 3) << c.what;
    EXPECT_EQ(e.partList(c.parent, 1), c.expectedSlot) << c.what;
  }
}

// A downward search from slot 0 has nowhere to go: the call returns -1, marks the parent's started
// field with 999 and creates nothing.
TEST_F(EnemyPoolTest, SpawnChildBelowSlotZeroMarksTheParent) {
  e.state[0] = 2;
  EXPECT_EQ(spawnChild(-1, 0, 470, 0, 0), -1);
  EXPECT_EQ(e.started[0], 999);
  EXPECT_EQ(findFreeEnemy(1), 1);  // nothing was created
}

// partIndex is not always the index passed: for 132, 257 and 259 it is kept, 46 gets 1, and 236
// and 470 get 0.
TEST_F(EnemyPoolTest, SpawnChildPartIndexByType) {
  const struct {
    int type, index, partIndex;
  } cases[] = {{132, 3, 3}, {257, 2, 2}, {259, 1, 1}, {46, 3, 1}, {236, 2, 0}, {470, 3, 0}};
  for (const auto& c : cases) {
    clearPool(enemyPool);
    e.state[0] = 2;
    const int slot = spawnChild(1, 0, c.type, c.index, 0);
    EXPECT_EQ(e.partIndex[slot], c.partIndex) << c.type;
  }
}

// The group is the one of the given slot; only its members in state 2 are sent to state 3 with
// score, drops and death timer cleared and a spin from rand() % 8 - 4. Members in state 1 or 3 and
// other groups stay as they were.
TEST_F(EnemyPoolTest, KillGroupOnlyTouchesActiveMembers) {
  for (int s : {1, 2, 3, 4}) e.groupId[s] = 5;
  e.groupId[6] = 8;
  e.state[1] = 2;
  e.state[2] = 2;
  e.state[3] = 3;
  e.deathTimer[3] = 40;
  e.state[4] = 1;
  e.state[6] = 2;
  e.score[2] = 700;
  e.dropCount[2] = 3;
  e.deathTimer[2] = 9;
  killGroup(1);
  EXPECT_EQ(e.state[1], 3);
  EXPECT_EQ(e.state[2], 3);
  EXPECT_EQ(e.score[2], 0);
  EXPECT_EQ(e.dropCount[2], 0);
  EXPECT_EQ(e.deathTimer[2], 0);
  EXPECT_GE(e.spin[2], -4);
  EXPECT_LT(e.spin[2], 4);
  EXPECT_EQ(e.deathTimer[3], 40);  // already dying: left alone
  EXPECT_EQ(e.state[4], 1);
  EXPECT_EQ(e.state[6], 2);  // another group
  // spin drawn from the game's generator, in slot order
  game::srand(1);
  const int first = game::rand() % 8 - 4;
  EXPECT_EQ(e.spin[1], first);
}

// Every member of the given slot's group, whatever its state and including that slot, ends with
// state and group 0.
TEST_F(EnemyPoolTest, FreeGroupFreesEveryMemberIncludingItself) {
  for (int s : {1, 2, 3}) {
    e.groupId[s] = 5;
    e.state[s] = s;
  }
  e.groupId[4] = 6;
  e.state[4] = 2;
  freeGroup(2);
  for (int s : {1, 2, 3}) {
    EXPECT_EQ(e.state[s], 0);
    EXPECT_EQ(e.groupId[s], 0);
  }
  EXPECT_EQ(e.state[4], 2);
}

}  // namespace
