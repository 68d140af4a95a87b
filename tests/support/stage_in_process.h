// A stage set up in the test's own process (stageSetup) leaves the world as
// the stage had it: its map and enemy schedule, the objects in the pools, the
// debug switches, the stage state, the play loop's flags and the test
// switches. A later test in the same process would
// play on in that world (the stage's enemies entering from its schedule, the
// ship unhittable, the run already over, a dying enemy's burst). A test that
// sets up a stage in the process holds a StageInProcess: when the test ends,
// the world is empty again, as a fresh process has it.
#pragma once

#include "enemies/enemy_schedule.h"
#include "enemies/programme_steps.h"
#include "world/game_state.h"
#include "world/map_file.h"
#include "world/object_pool.h"
#include "world/stage_map.h"

namespace harness {

// Empties the world a stage left: no map, no schedule, empty pools, the debug
// switches off, the stage running, neither the stage nor the run over and no
// replay or attract demo playing, the test switches off and no talk watch.
inline void emptyWorld() {
  decodeStageMap({}, stageMap);
  enemySchedule.scheduleCount = enemySchedule.scheduleNext = 0;
  for (ObjectPool* pool : {&enemyPool, &shotPool, &bulletPool, &particlePool, &itemPool, &playerPool, &scrollPool})
    clearPool(*pool);
  debugState = DebugSwitches{};
  stageState = kStageRunning;
  stageOver = runOver = 0;
  replayPlayback = attractDemo = 0;
  testSwitches = TestSwitches{};
  talkWatch = nullptr;
}

struct StageInProcess {
  StageInProcess() = default;
  StageInProcess(const StageInProcess&) = delete;
  StageInProcess& operator=(const StageInProcess&) = delete;
  ~StageInProcess() { emptyWorld(); }
};

}  // namespace harness
