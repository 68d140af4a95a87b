// The enemy types table: one row per type, and every other table of the game
// (behaviours, part set-ups, pictures, the map sources' names) names only
// types it holds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "assets/tables/cuts.h"
#include "assets/tables/enemy_types.h"
#include "enemies/behaviour_table.h"
#include "stages/stages.h"
#include "tools/datagen/maps/enemy_names.h"

namespace {

// Checks that no type id or name repeats and that no name is empty; rows with a schedule type must
// also have a unique one, it must fit a map cell, and the first slot must be 0, 64, 96 or 128.
TEST(EnemyTypes, TypesNamesAndScheduleTypesAreEachWrittenOnce) {
  std::set<int> types, scheduleTypes;
  std::set<std::string_view> names;
  for (const EnemyTypeInfo& row : enemyTypes()) {
    EXPECT_TRUE(types.insert(row.type).second) << "type " << row.type;
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_FALSE(row.name.empty()) << "type " << row.type;
    // A negative schedule type means the row is never sent by a map, so any number of rows may
    // hold one and they skip the schedule checks.
    if (row.scheduleType < 0) continue;
    EXPECT_TRUE(scheduleTypes.insert(row.scheduleType).second) << "schedule type " << row.scheduleType;
    EXPECT_LE(row.scheduleType, 254) << row.name << ": a map cell holds 0..254";
    EXPECT_TRUE(row.firstSlot == 0 || row.firstSlot == 64 || row.firstSlot == 96 || row.firstSlot == 128) << row.name;
  }
}

TEST(EnemyTypes, LookUpsFindTheirRowsAndNothingElse) {
  for (const EnemyTypeInfo& row : enemyTypes()) {
    // The lookups are compared by address, so each must return a pointer into the table itself; a
    // match proves it found exactly this row.
    EXPECT_EQ(enemyTypeInfo(row.type), &row);
    EXPECT_EQ(enemyTypeNamed(row.name), &row);
    EXPECT_EQ(scheduleTypeOf(row.type), row.scheduleType);
    if (row.scheduleType >= 0) {
      EXPECT_EQ(enemyTypeScheduledAs(row.scheduleType), &row);
    }
  }
  // Ids outside the table, whether negative or far past its end, must give null.
  EXPECT_EQ(enemyTypeInfo(-1), nullptr);
  EXPECT_EQ(enemyTypeInfo(487 + 100), nullptr);
  EXPECT_EQ(enemyTypeScheduledAs(-1), nullptr);
  EXPECT_EQ(enemyTypeScheduledAs(3), nullptr) << "schedule types 3..15 send no type of their own";
  EXPECT_EQ(enemyTypeNamed("no such enemy"), nullptr);
}

TEST(EnemyTypes, EveryTypeWithABehaviourOrASetUpIsInTheTable) {
  // Runs before the scan so that behaviours it registers are seen by behaviourFor; without it,
  // types that only it installs would pass the check unexamined.
  registerStageBosses();
  for (int type = 0; type < kEnemyTypes; ++type) {
    // Every id below kEnemyTypes that has a behaviour or a child set-up must have a table row.
    if (behaviourFor(type) != nullptr || childSetupFor(type) != nullptr) {
      EXPECT_NE(enemyTypeInfo(type), nullptr) << "type " << type;
    }
  }
}

TEST(EnemyTypes, EveryEnemyPictureRowIsAType) {
  auto check = [](const cuts::Sheet& sheet) {
    for (const cuts::Run& run : sheet.runs) {
      // Only runs drawn from the enemy table are checked, and such a run's row number is taken as
      // a type id.
      if (run.table == cuts::Table::Enemy) {
        EXPECT_NE(enemyTypeInfo(run.row), nullptr) << sheet.path << " row " << run.row;
      }
    }
  };
  // The shared sheets are checked first, then each stage's enemy sheet and boss sheet.
  for (const cuts::Sheet& sheet : cuts::sharedSheets()) check(sheet);
  for (const cuts::StageSheets& stage : cuts::stageSheets()) {
    check(stage.enemies);
    check(stage.boss);
  }
}

TEST(EnemyTypes, MapSourcesNameOnlyTypesThatMapsSend) {
  // Known names give their schedule numbers; a part's name and an unknown name both give -1.
  EXPECT_EQ(gen::maps::scheduleTypeNamed("squadron"), 0);
  EXPECT_EQ(gen::maps::scheduleTypeNamed("boss_1"), 112);
  EXPECT_EQ(gen::maps::scheduleTypeNamed("carrier"), 179);
  EXPECT_EQ(gen::maps::scheduleTypeNamed("carrier_hull"), -1) << "a part is not a map's to send";
  EXPECT_EQ(gen::maps::scheduleTypeNamed("nothing"), -1);
}

}  // namespace
