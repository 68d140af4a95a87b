/*
 * Builds the flat list of enemy spawns from a stage map's enemy layers, and maps schedule types to
 * spawn rules through the enemy type table.
 */
#include "enemies/enemy_schedule.h"

#include <cstring>

#include "assets/tables/enemy_types.h"

EnemySchedule enemySchedule;

SpawnRule spawnRuleFor(int scheduleType) {
  // Unknown schedule types send the fighter squadron.
  const EnemyTypeInfo* row = enemyTypeScheduledAs(scheduleType);
  if (row == nullptr) return {enemyType::squadron, 0};
  return {row->type, row->firstSlot};
}

void buildEnemySchedule(const StageMap& map, int viewColumns) {
  std::memset(enemySchedule.entries, 0, sizeof enemySchedule.entries);
  int count = 0;
  for (int row = kMapRows - 1; row >= 0; --row) {
    for (int column = 0; column < kMapColumns; ++column) {
      const uint8_t type = map.at(column, row, kMapEnemyLayer);
      // Once the schedule is full the scan goes on but stores nothing more.
      if (type == kMapEmpty || count == kScheduleCapacity) continue;
      ScheduleEntry& e = enemySchedule.entries[count++];
      e.type = type;
      // Centres the view on the camera: with viewColumns 5 the offset is -0x20000, so column 2
      // lands at 0.
      e.x = (0x10000 - viewColumns * 0x10000) / 2 + column * 0x10000;
      e.trigger = row * 0x10000 + column;
      e.param = map.at(column, row, kMapEnemyParamLayer);
    }
  }
  enemySchedule.scheduleCount = count;
}
