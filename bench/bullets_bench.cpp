// One enemy-bullet and item frame with both pools full: flight of every kind,
// the graze test, vanishing chains and the item update.
#include <benchmark/benchmark.h>

#include "combat/enemy_bullets.h"
#include "combat/items.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/run_state.h"

namespace {

// The particle pool is cleared too, so particles left by the previous iteration do not carry over.
void fillPools() {
  clearPool(bulletPool);
  clearPool(itemPool);
  clearPool(particlePool);
  for (int slot = 0; slot < kBulletCapacity; ++slot) {
    // Every 16th bullet starts vanishing and the rest fly; types cycle through 0..28.
    bullets.state[slot] = slot % 16 == 0 ? bulletState::vanishing : bulletState::flying;
    bullets.type[slot] = slot % 29;
    // Coordinates are scaled by 1024: 32 columns 20 apart span -320..300, and rows are 14 apart.
    bullets.x[slot] = ((slot % 32) * 20 - 320) * 1024;
    bullets.y[slot] = (slot / 32) * 14 * 1024;
    bullets.heading[slot] = slot * 37 % 1024;
    bullets.param[slot] = 8;
    bullets.halfWidth[slot] = 2;
    bullets.alpha[slot] = 255;
  }
  // Item kinds cycle 0..3; 16 columns 40 apart span -320..280, and rows are 28 apart.
  for (int slot = 0; slot < kItemCapacity; ++slot)
    placeItem(slot, ItemStart{.kind = slot % 4,
                              .x = ((slot % 16) * 40 - 320) * 1024,
                              .y = (slot / 16) * 28 * 1024,
                              .vx = 0,
                              .vy = 0,
                              .scale = 0x10000,
                              .timer = 0,
                              .frame = 0,
                              .score = 0,
                              .drawAngle = 0});
}

// The tables and pool sizes are set once outside the loop. The player sits at y = 400 (scaled by
// 1024), below the bullet rows.
void BM_BulletAndItemFrameFullPools(benchmark::State& state) {
  buildTrigTables();
  setPoolCapacities();
  clearPool(playerPool);
  player.x[0] = 0;
  player.y[0] = 400 * 1024;
  player.halfWidth[0] = player.halfHeight[0] = 4;
  run = RunState{};
  for (auto _ : state) {
    // The pools are refilled untimed each iteration because the update changes their states.
    state.PauseTiming();
    fillPools();
    run.invincibleTimer = 1;  // no miss empties the pool in the middle of the frame
    state.ResumeTiming();
    updateEnemyBullets();
    updateItems();
  }
}
BENCHMARK(BM_BulletAndItemFrameFullPools)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
