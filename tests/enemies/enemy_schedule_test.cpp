/*
 * Builds enemy schedules from hand-placed map cells and checks their order and values, the
 * schedule-type table, and how entries enter the enemy pool as the camera layer's y scrolls. Each
 * test starts from a map of 0xFF bytes, which adds no entries (the first test counts only its
 * four), cleared enemy and scroll pools, and the schedule rewound to its first entry.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "enemies/enemy_schedule.h"
#include "enemies/enemy_update.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

class ScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&map, 0xFF, sizeof map);
    setPoolCapacities();
    clearPool(enemyPool);
    clearPool(scrollPool);
    cameraLayer = 1;
    enemySchedule.scheduleNext = 0;
  }
  void put(int column, int row, int type, int param) {
    map.cell[column][row][kMapEnemyLayer] = static_cast<uint8_t>(type);
    map.cell[column][row][kMapEnemyParamLayer] = static_cast<uint8_t>(param);
  }
  // Places the camera layer so that map row `row` is just due.
  static void scrollTo(int row) { scrollPool.field[field::y][cameraLayer] = -(row * 0x10000) - 0x20000 + 1; }

  StageMap map;
  const EnemyView& e = enemies;
};

TEST_F(ScheduleTest, EntriesRunFromTheBottomRowLeftToRight) {
  put(15, 10, 130, 1);
  put(0, 63, 0, 2);
  put(6, 63, 1, 3);
  put(3, 0, 180, 4);
  // Entries run from row 63 up to row 0 and left to right within a row; trigger is row * 0x10000 +
  // column, and x is (column - 6) * 64 * 1024, so column 15 gives 9 * 64 * 1024 = 576 * 1024.
  buildEnemySchedule(map, 13);
  ASSERT_EQ(enemySchedule.scheduleCount, 4);
  const struct {
    int x, type, trigger, param;
  } expected[] = {
      {-384 * 1024, 0, 63 * 0x10000 + 0, 2},
      {0, 1, 63 * 0x10000 + 6, 3},  // column 6 is the playfield centre
      {576 * 1024, 130, 10 * 0x10000 + 15, 1},
      {-192 * 1024, 180, 3, 4},
  };
  for (int i = 0; i < 4; ++i) {
    const ScheduleEntry& got = enemySchedule.entries[i];
    EXPECT_EQ(got.x, expected[i].x) << i;
    EXPECT_EQ(got.type, expected[i].type) << i;
    EXPECT_EQ(got.trigger, expected[i].trigger) << i;
    EXPECT_EQ(got.param, expected[i].param) << i;
  }
}

TEST_F(ScheduleTest, AnOverfullMapKeepsTheFirstEntries) {
  for (int row = 0; row < kMapRows; ++row)
    for (int column = 0; column < kMapColumns; ++column) put(column, row, 0, 0);
  // Because entries are taken from the bottom row up, the full schedule keeps the lowest rows, and
  // its last slot holds row 48, column 15.
  buildEnemySchedule(map, 13);
  EXPECT_EQ(enemySchedule.scheduleCount, kScheduleCapacity);
  EXPECT_EQ(enemySchedule.entries[kScheduleCapacity - 1].trigger, 48 * 0x10000 + 15);
}

TEST_F(ScheduleTest, SpawnTable) {
  const struct {
    int scheduleType, behaviourType, firstSlot;
  } cases[] = {{0, 0, 0},    {2, 3, 0},     {3, 0, 0},      {19, 103, 128}, {112, 200, 128}, {117, 300, 64},
               {132, 14, 0}, {176, 32, 96}, {180, 42, 128}, {181, 0, 0},    {254, 0, 0},     {-1, 0, 0}};
  for (const auto& c : cases) {
    // firstSlot is where the search for a free enemy slot begins; types 181, 254 and -1 fall back
    // to behaviour 0 from slot 0.
    const SpawnRule r = spawnRuleFor(c.scheduleType);
    EXPECT_EQ(r.behaviourType, c.behaviourType) << c.scheduleType;
    EXPECT_EQ(r.firstSlot, c.firstSlot) << c.scheduleType;
  }
}

TEST_F(ScheduleTest, AnEntryEntersTwoCellsBeforeItsRowIsOnScreen) {
  put(6, 40, 19, 77);
  buildEnemySchedule(map, 13);
  scrollPool.field[field::x][cameraLayer] = 5 * 1024;
  scrollPool.field[field::y][cameraLayer] = -(40 * 0x10000 + 6) - 0x20000;  // level with the trigger: not yet
  EXPECT_EQ(enterScheduledEnemy(), -1);
  // The earlier y equals -trigger - 0x20000 and does not enter; scrollTo sets y 7 higher, so the
  // entry enters in the first free slot from 128.
  scrollTo(40);
  EXPECT_EQ(enterScheduledEnemy(), 128);
  EXPECT_EQ(e.state[128], 1);
  EXPECT_EQ(e.type[128], 103);
  EXPECT_EQ(e.x[128], 5 * 1024);
  EXPECT_EQ(e.y[128], 0);
  EXPECT_EQ(e.spawnParam[128], 77);
  EXPECT_EQ(enemySchedule.scheduleNext, 1);
}

TEST_F(ScheduleTest, ARowEntersOneEnemyPerFrame) {
  // schedule type 132 makes behaviour type 14, which has no behaviour
  put(2, 50, 132, 0);
  put(9, 50, 132, 0);
  buildEnemySchedule(map, 13);
  scrollTo(50);
  // Each update enters at most one entry, so the second car in the same row waits a frame and
  // takes the next free slot.
  updateEnemies(0);
  EXPECT_EQ(enemySchedule.scheduleNext, 1);
  EXPECT_EQ(e.x[0], (2 - 6) * 0x10000);
  updateEnemies(0);
  EXPECT_EQ(enemySchedule.scheduleNext, 2);
  EXPECT_EQ(e.x[1], (9 - 6) * 0x10000);
}

TEST_F(ScheduleTest, AFullSlotRangeBlocksLaterEntries) {
  put(6, 50, 19, 0);  // searched from slot 128
  put(6, 49, 0, 0);   // would fit in slot 0
  buildEnemySchedule(map, 13);
  for (int s = 128; s < 512; ++s) e.state[s] = 2;
  scrollTo(49);
  // The blocked entry is neither skipped nor dropped, and the entry behind it waits too, although
  // slot 0 is free; once slot 300 frees, both enter in schedule order.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(enterScheduledEnemy(), -1);
  EXPECT_EQ(enemySchedule.scheduleNext, 0);
  EXPECT_EQ(e.state[0], 0);
  e.state[300] = 0;
  EXPECT_EQ(enterScheduledEnemy(), 300);
  EXPECT_EQ(enterScheduledEnemy(), 0);
}

}  // namespace
