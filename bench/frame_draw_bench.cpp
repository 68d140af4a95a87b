// One whole frame draw of a stage with every pool full (512 enemies, 1024
// enemy bullets, 768 particles, 128 player shots), headless: playfield, all
// objects, HUD and the frame end. Reports the median time per frame.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/world_step.h"
#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/save_data.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

void fill(ObjectPool& pool, int count, int imageRow, int columns) {
  PoolView v(pool);
  for (int i = 0; i < count; ++i) {
    resetSlot(pool, i);
    v.state[i] = 2;
    v.type[i] = 1;
    v.imageRow[i] = imageRow + (i % 4);
    v.frame[i] = i % columns;
    v.x[i] = ((i % 40) * 10 - 200) * 1024;
    v.y[i] = ((i / 40) * 12 % 480) * 1024;
    v.drawAngle[i] = (i * 37) % 1024;
    v.alpha[i] = 255;
    v.scale[i] = 0x10000;
  }
}

void BM_FrameDrawFullPools(benchmark::State& state) {
  if (!startBenchGame(state)) return;
  character = 0;
  stageId = 1;
  stageSetup(1);  // the stage's sheets, map and scroll layers
  saveData.scoreTableSetting = 1;
  player.lives[0] = 3;
  run.magic = 3;
  fill(enemyPool, kEnemyCapacity, 0, 4);
  for (int i = 0; i < kEnemyCapacity; ++i) enemies.drawLayer[i] = 1 + i % 4;
  fill(bulletPool, kBulletCapacity, 0, 8);
  fill(particlePool, kParticleCapacity, 0, 8);
  for (int i = 0; i < kParticleCapacity; i += 8) {
    particles.type[i] = kPopupKind;  // some score pop-ups among them
    particles.imageRow[i] = 1;
    particles.popupValue[i] = i * 10;
  }
  fill(shotPool, kShotCapacity, 0, 8);
  for (auto _ : state) {
    drawFrame();
    frameEnd();
  }
  releaseStageImages();
  plat::shutdown();
}
BENCHMARK(BM_FrameDrawFullPools)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);  // mean, median and spread of the repetitions

}  // namespace
