// A stream of gold coins among enemy bullets, staged in the process on stage
// 1's ground and drawn as the game draws a frame: a line of bullets is
// cancelled from its head, the chain turns it into coins one after another,
// while two rings of bullets fly on beside it. The picture is kept for a
// reviewer as <build>/shots/items/coin_stream_among_bullets.bmp.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/world_step.h"
#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "combat/bullet_cancel.h"
#include "combat/enemy_bullets.h"
#include "combat/items.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "platform/platform.h"
#include "tests/support/harness.h"
#include "tests/support/stage_in_process.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/run_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int px(int pixels) { return pixels * 1024; }

int countWhere(int capacity, const auto& keep) {
  int n = 0;
  for (int s = 0; s < capacity; ++s) n += keep(s);
  return n;
}

TEST(ItemPictures, ACoinStreamAmongBullets) {
  const harness::StageInProcess emptiedAfter;
  harness::GameFolder g("coin_stream");
  plat::Options options;
  options.headless = true;
  options.root = g.root.string();
  ASSERT_EQ(plat::start(options), 0);
  loadBitmapFonts();
  ASSERT_EQ(tryLoadSharedSheets(), "");
  buildTrigTables();
  setPoolCapacities();
  character = 0;
  difficulty = 1;
  stageId = 1;
  initRun();
  stageSetup(1);
  debugState.noHit = 1;  // the ship stays in the picture
  player.x[0] = 0;
  player.y[0] = px(400);

  // The line: twenty bullets leaving one muzzle on the left, four frames
  // apart, down and a little right (angle 256 is straight down); the rings:
  // two slow bursts on the right, beyond the chain's reach.
  // Magenta, blue and violet orbs: nothing gold beside the coins.
  constexpr int kLineKind = bulletKind::round, kDownRight = 200;
  for (int k = 0; k < 20; ++k) fireBullet(kDownRight, px(-150), px(40), 40, kLineKind, 4 * k, true);
  for (const auto& [x, y, first, kind] : {std::tuple{px(120), px(110), 0, 2}, {px(90), px(260), 21, 7}})
    for (int k = 0; k < 24; ++k) fireBullet(first + 1024 * k / 24, x, y, 8, kind, 0, true);
  for (int f = 0; f < 70; ++f) {
    updateEnemyBullets();
    updateItems();
    updateParticles();
  }
  // The line's head is cancelled; the chain runs down it frame by frame.
  int head = -1;
  for (int s = 0; s < kBulletCapacity; ++s)
    if (bullets.state[s] == bulletState::flying && bullets.type[s] == kLineKind &&
        (head < 0 || bullets.y[s] > bullets.y[head]))
      head = s;
  ASSERT_GE(head, 0);
  cancelBullets(bullets.x[head], bullets.y[head], 8);
  for (int f = 0; f < 46; ++f) {
    updateEnemyBullets();
    updateItems();
    updateParticles();
  }
  const int coins = countWhere(kItemCapacity,
                               [](int s) { return items.state[s] != 0 && items.type[s] == itemKind::coin; });
  const int flying = countWhere(
      kBulletCapacity, [](int s) { return bullets.state[s] == bulletState::flying && bullets.type[s] != kLineKind; });
  EXPECT_GE(coins, 10) << "the stream";
  EXPECT_EQ(flying, 48) << "the rings fly on untouched";

  drawFrame();
  ASSERT_EQ(plat::saveScreenBmp(0, 0, 640, 480, "save\\coin_stream.bmp"), 0);
  const fs::path shot = harness::shotFolder("items") / "coin_stream_among_bullets.bmp";
  fs::copy_file(g.save() / "coin_stream.bmp", shot, fs::copy_options::overwrite_existing);
  debugState.noHit = 0;
  releaseStageImages();
  plat::shutdown();
}

}  // namespace
