// One enemy frame with the pool full: the update loop (schedule step,
// behaviours, contact tests) and the three drawing passes, headless.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"

#include "assets/catalogue.h"
#include "enemies/behaviour_table.h"
#include "enemies/enemy_draw.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_update.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

// A type no game behaviour uses: a weaving flyer that stays on screen.
constexpr int kBenchType = 473;

// Acts only on enemies in state 2. It eases x toward the player's x, aims its heading at the
// player, and draws the enemy turned 256 angle units from that heading.
void weave(int slot, int player) {
  const EnemyView& e = enemies;
  if (e.state[slot] != 2) return;
  easeTowardX(slot, playerPool.field[field::x][player], 0xC00, 64);
  e.heading[slot] = aimAngle(playerPool.field[field::x][player], playerPool.field[field::y][player], e.x[slot],
                             e.y[slot]);
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  animate(slot, 2);
  // The mask keeps the animation frame in 0..3, whatever animate produced.
  e.frame[slot] &= 3;
  // Only x moves; y is never changed, so the rows of enemies keep their place.
  e.x[slot] += e.vx[slot];
}

void fillPool() {
  const EnemyView& e = enemies;
  for (int slot = 0; slot < kEnemyCapacity; ++slot) {
    resetSlot(enemyPool, slot);
    e.state[slot] = 2;
    e.type[slot] = kBenchType;
    // Image rows alternate between 0 and 11, and draw layers cycle 1..4 so that the enemies are
    // spread across the passes.
    e.imageRow[slot] = slot % 2 == 0 ? 0 : 11;
    e.x[slot] = ((slot % 32) * 20 - 320) * 1024;
    e.y[slot] = (slot / 32) * 30 * 1024;
    e.drawLayer[slot] = 1 + slot % 4;
    e.hitClass[slot] = 2;
    e.hp[slot] = 500;
    e.maxHp[slot] = 1000;
    e.hitFlash[slot] = 63;
  }
}

void BM_EnemyFrameFullPool(benchmark::State& state) {
  if (!startBenchGame(state)) return;
  clearPool(enemyPool);
  clearPool(playerPool);
  // Binds weave to the otherwise unused type, so that updateEnemies runs it for every slot.
  registerBehaviour(kBenchType, weave);
  saveData.enemyScoreSetting = 1;
  saveData.enemyGaugeSetting = 1;
  playerPool.field[field::y][0] = 400 * 1024;
  fillPool();
  for (auto _ : state) {
    // The flash is reset each iteration so every frame starts with the same value, whatever the
    // previous update did to it.
    for (int slot = 0; slot < kEnemyCapacity; ++slot) enemies.hitFlash[slot] = 63;
    updateEnemies(0);
    drawEnemyPasses(EnemyPass::Ground);
    drawEnemyPasses(EnemyPass::Air);
    drawEnemyPasses(EnemyPass::Gauges);
    // Ends the headless frame, so each iteration also includes the frame's presentation.
    plat::presentPicture();
  }
  plat::shutdown();
}
BENCHMARK(BM_EnemyFrameFullPool)->Unit(benchmark::kMillisecond);

}  // namespace
