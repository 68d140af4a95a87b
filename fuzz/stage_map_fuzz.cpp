// data\map_NN.fmf: a stage's map of cells, decoded, then its enemy cells made
// into the stage's enemy schedule and each entry's spawn rule, as stage
// set-up and the schedule step do.
#include <memory>

#include "enemies/enemy_schedule.h"
#include "fuzz/fuzz_lines.h"
#include "world/map_file.h"
#include "world/stage_map.h"

namespace {
// The view every stage is set up with (stage set-up's mapViewColumns).
constexpr int kViewColumns = 13;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto map = std::make_unique<StageMap>();
  decodeStageMap(fuzz::bytes(data, size), *map);
  buildEnemySchedule(*map, kViewColumns);
  if (enemySchedule.scheduleCount < 0 || enemySchedule.scheduleCount > kScheduleCapacity) __builtin_trap();
  for (int k = 0; k < enemySchedule.scheduleCount; ++k) {
    const SpawnRule rule = spawnRuleFor(enemySchedule.entries[k].type);
    if (rule.firstSlot < 0) __builtin_trap();
  }
  return 0;
}
