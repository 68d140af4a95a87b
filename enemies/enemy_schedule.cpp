#include "enemies/enemy_schedule.h"

#include <cstring>

EnemySchedule enemySchedule;

namespace {

struct SpawnTableRow {
  int scheduleType;
  SpawnRule rule;
};

constexpr SpawnTableRow kSpawnTable[] = {
    {0, {0, 0}},      {1, {1, 0}},      {2, {3, 0}},      {16, {88, 0}},    {17, {97, 0}},
    {19, {103, 128}}, {20, {102, 0}},   {21, {110, 128}}, {22, {124, 128}}, {23, {129, 128}},
    {32, {91, 0}},    {33, {115, 128}}, {34, {122, 128}}, {35, {131, 128}}, {36, {51, 0}},
    {37, {52, 0}},    {38, {54, 128}},  {39, {66, 128}},  {112, {200, 128}}, {113, {232, 128}},
    {114, {250, 128}}, {115, {270, 64}}, {116, {290, 64}}, {117, {300, 64}}, {128, {8, 0}},
    {129, {10, 0}},   {130, {11, 0}},   {131, {13, 0}},   {132, {14, 0}},   {133, {15, 0}},
    {134, {16, 0}},   {144, {18, 0}},   {161, {12, 0}},   {162, {24, 0}},   {163, {25, 0}},
    {164, {43, 64}},  {165, {55, 64}},  {176, {32, 96}},  {177, {29, 96}},  {178, {27, 96}},
    {179, {35, 128}}, {180, {42, 128}},
};

}  // namespace

SpawnRule spawnRuleFor(int scheduleType) {
  for (const SpawnTableRow& row : kSpawnTable)
    if (row.scheduleType == scheduleType) return row.rule;
  return {0, 0};
}

void buildEnemySchedule(const StageMap& map, int viewColumns) {
  std::memset(enemySchedule.entries, 0, sizeof enemySchedule.entries);
  int count = 0;
  for (int row = kMapRows - 1; row >= 0; --row) {
    for (int column = 0; column < kMapColumns; ++column) {
      const uint8_t type = map.at(column, row, kMapEnemyLayer);
      if (type == kMapEmpty || count == kScheduleCapacity) continue;
      ScheduleEntry& e = enemySchedule.entries[count++];
      e.type = type;
      e.x = (0x10000 - viewColumns * 0x10000) / 2 + column * 0x10000;
      e.trigger = row * 0x10000 + column;
      e.param = map.at(column, row, kMapEnemyParamLayer);
    }
  }
  enemySchedule.scheduleCount = count;
}
