#include <gtest/gtest.h>

#include <vector>

#include "enemies/death_sequences.h"
#include "enemies/enemy_hooks.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"

namespace {

struct Burst {
  int x, y, ring, kind, loose, radius;
  bool operator==(const Burst&) const = default;
};
std::vector<Burst> bursts;

class DeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPoolCapacities();
    clearPool(enemyPool);
    clearPool(scrollPool);
    cameraLayer = 1;
    fieldMaxY = 480;
    bursts.clear();
    enemyHooks::spawnBurst = [](int x, int y, int ring, int kind, int loose, int radius) {
      bursts.push_back({x, y, ring, kind, loose, radius});
    };
    game::srand(1);
    // A dying enemy in slot 7, group 4 with an active member in slot 8.
    resetSlot(enemyPool, 7);
    e.state[7] = 3;
    e.x[7] = 100 * 1024;
    e.y[7] = 200 * 1024;
    e.vx[7] = 300;
    e.vy[7] = 500;
    e.spin[7] = 3;
    e.deathSound[7] = 12;
    e.score[7] = 900;
    e.groupId[7] = 4;
    e.state[8] = 2;
    e.groupId[8] = 4;
  }
  void TearDown() override { enemyHooks::spawnBurst = nullptr; }
  // The small burst the first rand() numbers give for a 32 x 32 box.
  static Burst expectedSmallBurst(int x, int y) {
    game::srand(1);
    const int dx = game::rand() % 32 * 2 - 32;
    const int dy = game::rand() % 32 * 2 - 32;
    return {x + dx * 1024, y + dy * 1024, 2, 0, 2, 8};
  }
  const EnemyView& e = enemies;
};

TEST_F(DeathTest, FallFirstFrame) {
  fallDeath(7, 40);
  EXPECT_EQ(e.deathTimer[7], 1);
  EXPECT_EQ(e.x[7], 100 * 1024 + 300);
  EXPECT_EQ(e.y[7], 200 * 1024 + 532);  // moved, then the fall starts from rest
  EXPECT_EQ(e.vy[7], 0);
  EXPECT_EQ(e.scale[7], 0x10000 - 128);
  EXPECT_EQ(e.drawAngle[7], 3);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0], expectedSmallBurst(100 * 1024 + 300, 200 * 1024 + 532));
  EXPECT_EQ(e.state[7], 3);
}

TEST_F(DeathTest, FallEndsAfterN) {
  const struct {
    int n;
    size_t bigBursts;
  } cases[] = {{40, 0}, {60, 1}};
  for (const auto& c : cases) {
    e.state[7] = 3;
    e.deathTimer[7] = c.n;
    bursts.clear();
    fallDeath(7, c.n);
    EXPECT_EQ(e.state[7], 0) << c.n;
    EXPECT_EQ(bursts.size(), c.bigBursts) << c.n;
  }
}

TEST_F(DeathTest, BlowApartFirstFrame) {
  blowApartDeath(7, 90);
  EXPECT_EQ(e.deathTimer[7], 1);
  EXPECT_EQ(e.score[7], 0);
  EXPECT_EQ(e.vx[7], 0);
  EXPECT_EQ(e.vy[7], 0);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0], (Burst{100 * 1024 + 300, 200 * 1024 + 532, 16, 0, 2, 8}));
  e.deathTimer[7] = 90;
  blowApartDeath(7, 90);
  EXPECT_EQ(e.state[7], 0);
  EXPECT_EQ(e.groupId[7], 0);
  EXPECT_EQ(e.alpha[7], 0);
  EXPECT_EQ(bursts.back().ring, 48);  // n >= 60: a big burst
}

TEST_F(DeathTest, WreckRidesTheCameraAndFades) {
  scrollPool.field[field::vx][1] = 10;
  scrollPool.field[field::vy][1] = 512;
  e.drawLayer[7] = 3;
  wreckDeath(7);
  EXPECT_EQ(e.drawLayer[7], 1);
  EXPECT_EQ(e.x[7], 100 * 1024 + 10);
  EXPECT_EQ(e.y[7], 200 * 1024 + 512);
  EXPECT_EQ(e.alpha[7], 254);
  EXPECT_EQ(e.score[7], 0);
  EXPECT_EQ(bursts.size(), 1u);
  e.deathTimer[7] = 30;
  wreckDeath(7);
  EXPECT_EQ(e.state[7], 0);
  EXPECT_EQ(e.groupId[7], 0);
}

TEST_F(DeathTest, GroundWreckBurnsUntilItLeavesTheField) {
  scrollPool.field[field::vy][1] = 512;
  groundWreckDeath(7, 64, 30);
  EXPECT_EQ(e.deathTimer[7], 1);
  EXPECT_EQ(e.y[7], 200 * 1024 + 512);
  EXPECT_EQ(bursts.size(), 1u);
  EXPECT_EQ(e.state[8], 2);  // the group lives on
  e.y[7] = (480 + 64) * 1024 - 512;  // at the margin after this frame's ride
  groundWreckDeath(7, 64, 30);
  EXPECT_EQ(e.state[7], 3);
  e.y[7] += 1;
  groundWreckDeath(7, 64, 30);
  EXPECT_EQ(e.state[7], 0);
}

TEST_F(DeathTest, GroundWreckWithGroupTakesItsPartsAlong) {
  groundWreckGroupDeath(7, 64, 30);
  EXPECT_EQ(e.state[8], 3);
  EXPECT_EQ(e.score[8], 0);
  e.y[7] = 1000 * 1024;
  groundWreckGroupDeath(7, 64, 30);
  EXPECT_EQ(e.state[7], 0);
  EXPECT_EQ(e.state[8], 0);
  EXPECT_EQ(e.groupId[8], 0);
}

TEST_F(DeathTest, PartExplosionKillsThenFreesTheGroup) {
  partExplosionDeath(7);
  EXPECT_EQ(e.state[8], 3);
  EXPECT_EQ(e.vy[7], 0);
  EXPECT_EQ(e.state[7], 3);
  e.deathTimer[7] = 119;
  partExplosionDeath(7);
  EXPECT_EQ(e.state[7], 3);
  partExplosionDeath(7);
  EXPECT_EQ(e.state[7], 0);
  EXPECT_EQ(e.state[8], 0);
  EXPECT_EQ(bursts.back().ring, 48);
}

TEST_F(DeathTest, AZeroSizedBoxStillDrawsItsThreeNumbers) {
  e.halfWidth[7] = 0;
  e.halfHeight[7] = 0;
  smallBurst(7, 3);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0].x, 100 * 1024);
  EXPECT_EQ(bursts[0].y, 200 * 1024);
  EXPECT_EQ(game::rand(), 26500);  // the fourth number from seed 1
}

}  // namespace
