// The enemy schedule: the enemies a stage's map sends in, in the order their
// map rows scroll into view, and the spawn table that turns a schedule type
// into a behaviour type and the first enemy slot searched for it.
#pragma once

#include <cstdint>

#include "world/stage_map.h"

constexpr int kScheduleCapacity = 256;

struct ScheduleEntry {
  int32_t x;        // relative to the camera layer's x, position units
  int32_t type;     // schedule type 0..254 (map layer 3)
  int32_t trigger;  // row * 0x10000 + column of the map cell
  int32_t param;    // map layer 4 byte of the cell
};

struct EnemySchedule {
  ScheduleEntry entries[kScheduleCapacity];
  int32_t scheduleCount;
  int32_t scheduleNext;
};

extern EnemySchedule enemySchedule;

struct SpawnRule {
  int behaviourType;
  int firstSlot;
};

// Unlisted schedule types spawn behaviour type 0 from slot 0.
SpawnRule spawnRuleFor(int scheduleType);

// Rebuilds the schedule from the map's enemy layers: rows from the bottom of
// the map (the stage's start) up, columns left to right. A map with more than
// 256 enemy cells keeps the first 256. scheduleNext is not changed.
void buildEnemySchedule(const StageMap& map, int viewColumns);
