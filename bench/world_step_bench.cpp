// One world step of a stage with every pool full (512 enemies, 1024 enemy
// bullets, 768 particles, 256 items, 128 player shots), headless: the updates
// in their play order. Reports the median time per step.
#include <benchmark/benchmark.h>

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/world_step.h"
#include "bench/bench_game.h"
#include "combat/player_view.h"

namespace {

void fill(ObjectPool& pool, int count, int type, int stateValue) {
  PoolView v(pool);
  for (int i = 0; i < count; ++i) {
    resetSlot(pool, i);
    v.state[i] = stateValue;
    v.type[i] = type;
    v.x[i] = ((i % 40) * 10 - 200) * 1024;
    v.y[i] = ((i / 40) * 12 % 400) * 1024;
    v.heading[i] = (i * 37) % 1024;
    v.alpha[i] = 255;
    v.scale[i] = 0x10000;
  }
}

// Refills the pools each step so that none empties while being measured.
void refill() {
  fill(enemyPool, kEnemyCapacity, 473, 2);  // a type without behaviour: the loop's own work
  fill(bulletPool, kBulletCapacity, 0, 2);
  fill(particlePool, kParticleCapacity, 5, 2);
  fill(itemPool, kItemCapacity, 0, 2);
  fill(shotPool, kShotCapacity, 0, 2);
}

void BM_WorldStepFullPools(benchmark::State& state) {
  if (!startBenchGame(state)) return;
  character = 0;
  stageId = 1;
  stageSetup(1);
  player.lives[0] = 99;
  for (auto _ : state) {
    state.PauseTiming();
    refill();
    state.ResumeTiming();
    runFrame += 1;
    runWorldUpdates();
  }
  releaseStageImages();
  plat::shutdown();
}
BENCHMARK(BM_WorldStepFullPools)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
