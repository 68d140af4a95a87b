#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "combat/particles.h"
#include "enemies/death_sequences.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"

namespace {

// The explosions the death steps left in the particle pool, which SetUp
// empties: a burst's ring pieces start with startParam 1, its loose pieces
// without. The ring lies evenly around the burst's centre.
struct Pieces {
  int ring = 0, loose = 0, ringKind = -1;
  int64_t sumX = 0, sumY = 0;
  int centreX() const { return static_cast<int>(sumX / ring); }
  int centreY() const { return static_cast<int>(sumY / ring); }
};

Pieces pieces() {
  Pieces p;
  for (int i = 0; i < particlePool.slotsInUse(); ++i) {
    if (particles.state[i] == particleState::free) continue;
    if (particles.startParam[i] != 1) {
      ++p.loose;
      continue;
    }
    ++p.ring;
    p.ringKind = particles.type[i];
    p.sumX += particles.x[i];
    p.sumY += particles.y[i];
  }
  return p;
}

class DeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPoolCapacities();
    clearPool(enemyPool);
    clearPool(scrollPool);
    clearPool(particlePool);
    buildTrigTables();
    cameraLayer = 1;
    fieldMaxY = 480;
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
  void TearDown() override { testSwitches.noEnemyBursts = 0; }
  // The centre of the small burst the first rand() numbers give for a 32 x 32 box.
  static std::pair<int, int> smallBurstCentre(int x, int y) {
    game::srand(1);
    const int dx = game::rand() % 32 * 2 - 32;
    const int dy = game::rand() % 32 * 2 - 32;
    return {x + dx * 1024, y + dy * 1024};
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
  // One small burst: two fireballs in its ring, two loose pieces.
  const Pieces p = pieces();
  EXPECT_EQ(p.ring, 2);
  EXPECT_EQ(p.loose, 2);
  EXPECT_EQ(p.ringKind, particleKind::fireball);
  EXPECT_EQ((std::pair{p.centreX(), p.centreY()}), smallBurstCentre(100 * 1024 + 300, 200 * 1024 + 532));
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
    clearPool(particlePool);
    fallDeath(7, c.n);
    EXPECT_EQ(e.state[7], 0) << c.n;
    EXPECT_EQ(pieces().ring, 48 * static_cast<int>(c.bigBursts)) << c.n;
  }
}

TEST_F(DeathTest, BlowApartFirstFrame) {
  blowApartDeath(7, 90);
  EXPECT_EQ(e.deathTimer[7], 1);
  EXPECT_EQ(e.score[7], 0);
  EXPECT_EQ(e.vx[7], 0);
  EXPECT_EQ(e.vy[7], 0);
  const Pieces p = pieces();
  EXPECT_EQ(p.ring, 16);
  EXPECT_EQ(p.loose, 2);
  EXPECT_EQ(p.centreX(), 100 * 1024 + 300);
  EXPECT_EQ(p.centreY(), 200 * 1024 + 532);
  clearPool(particlePool);
  e.deathTimer[7] = 90;
  blowApartDeath(7, 90);
  EXPECT_EQ(e.state[7], 0);
  EXPECT_EQ(e.groupId[7], 0);
  EXPECT_EQ(e.alpha[7], 0);
  EXPECT_EQ(pieces().ring, 2 + 48);  // the frame's small burst, and a big one as n >= 60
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
  EXPECT_EQ(pieces().ring, 16);  // the opening blast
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
  EXPECT_EQ(pieces().ring, 2);       // a small burst
  EXPECT_EQ(e.state[8], 2);          // the group lives on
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
  clearPool(particlePool);
  partExplosionDeath(7);
  EXPECT_EQ(e.state[7], 0);
  EXPECT_EQ(e.state[8], 0);
  EXPECT_EQ(pieces().ring, 48);
}

TEST_F(DeathTest, AZeroSizedBoxBurstsAtItsCentre) {
  e.halfWidth[7] = 0;
  e.halfHeight[7] = 0;
  smallBurst(7, 3);
  const Pieces p = pieces();
  EXPECT_EQ(p.ring, 2);
  EXPECT_EQ(p.centreX(), 100 * 1024);
  EXPECT_EQ(p.centreY(), 200 * 1024);
}

TEST_F(DeathTest, AZeroSizedBoxStillDrawsItsThreeNumbers) {
  testSwitches.noEnemyBursts = 1;  // the burst's own numbers left out
  e.halfWidth[7] = 0;
  e.halfHeight[7] = 0;
  smallBurst(7, 3);
  EXPECT_EQ(pieces().ring, 0);
  EXPECT_EQ(game::rand(), 26500);  // the fourth number from seed 1
}

}  // namespace
