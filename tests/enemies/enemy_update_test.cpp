#include <gtest/gtest.h>

#include "enemies/behaviour_table.h"
#include "enemies/enemy_schedule.h"
#include "enemies/enemy_update.h"
#include "world/object_pool.h"
#include "world/run_state.h"

namespace {

// Types no game behaviour uses.
constexpr int kSpawner = 471;
constexpr int kCounter = 472;

int runs[kPoolSlots];

void countRun(int slot, int) { ++runs[slot]; }
// Creates a counted enemy in a higher slot on its first frame.
void spawnHigher(int slot, int) {
  if (enemies.state[slot] != 1) return;
  enemies.state[slot] = 2;
  enemies.state[slot + 10] = 1;
  enemies.type[slot + 10] = kCounter;
}

class EnemyUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPoolCapacities();
    clearPool(enemyPool);
    clearPool(playerPool);
    enemySchedule.scheduleCount = 0;
    enemySchedule.scheduleNext = 0;
    registerBehaviour(kSpawner, spawnHigher);
    registerBehaviour(kCounter, countRun);
    std::fill(std::begin(runs), std::end(runs), 0);
    run.invincibleTimer = 0;
    run.giveUpTimer = 0;
    // the ship in slot 0 of the player pool, 4 x 4 pixels
    ship.x[0] = 0;
    ship.y[0] = 400 * 1024;
    ship.halfWidth[0] = 4;
    ship.halfHeight[0] = 4;
  }

  // An active enemy in slot 3 that touches the ship unless moved.
  void placeToucher(int hitClass) {
    e.state[3] = 2;
    e.type[3] = 14;  // no behaviour
    e.hitClass[3] = hitClass;
    e.halfWidth[3] = 32;
    e.halfHeight[3] = 32;
    e.x[3] = 35 * 1024;  // just inside 32 + 4 pixels
    e.y[3] = 400 * 1024;
  }

  const EnemyView& e = enemies;
  const PoolView ship{playerPool};
};

TEST_F(EnemyUpdateTest, AChildCreatedInAHigherSlotRunsInTheSameFrame) {
  e.state[5] = 1;
  e.type[5] = kSpawner;
  updateEnemies(0);
  EXPECT_EQ(runs[15], 1);
  updateEnemies(0);
  EXPECT_EQ(runs[15], 2);
}

TEST_F(EnemyUpdateTest, HitFlashCountsDownToZero) {
  e.state[2] = 2;
  e.type[2] = 14;
  e.hitFlash[2] = 1;
  e.hitFlash[4] = 5;  // free slot: untouched
  updateEnemies(0);
  EXPECT_EQ(e.hitFlash[2], 0);
  updateEnemies(0);
  EXPECT_EQ(e.hitFlash[2], 0);
  EXPECT_EQ(e.hitFlash[4], 5);
}

TEST_F(EnemyUpdateTest, ContactRules) {
  const struct {
    const char* what;
    int hitClass, state, invincible, giveUp, dx;
    bool hit;
  } cases[] = {
      {"harmful body", 10, 2, 0, 0, 0, true},
      {"shootable but harmless (class 8)", 8, 2, 0, 0, 0, false},
      {"untouchable", 1, 2, 0, 0, 0, false},
      {"dying", 10, 3, 0, 0, 0, false},
      {"ship invincible", 10, 2, 30, 0, 0, false},
      {"ship going down", 10, 2, 0, 5, 0, false},
      {"boxes only touching", 10, 2, 0, 0, 1024, false},
  };
  for (const auto& c : cases) {
    clearPool(enemyPool);
    placeToucher(c.hitClass);
    e.state[3] = c.state;
    e.x[3] += c.dx;
    run.invincibleTimer = c.invincible;
    run.giveUpTimer = c.giveUp;
    updateEnemies(0);
    // A hit makes the ship invincible for a while (playerHit).
    EXPECT_EQ(run.invincibleTimer != c.invincible, c.hit) << c.what;
  }
}

}  // namespace
