// The volleys bosses share: the mirrored pair and the double ring fan.
#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies/bosses/boss_volleys.h"
#include "tests/combat/bullets_fixture.h"
#include "world/map_file.h"
#include "world/stage_map.h"

namespace {

class BossVolleys : public CombatState {
 protected:
  void SetUp() override {
    CombatState::SetUp();
    decodeStageMap({}, stageMap);  // no walls
  }
  static int firstLive(int from) {
    for (int s = from; s < kBulletCapacity; ++s)
      if (bullets.state[s] != bulletState::free) return s;
    return -1;
  }
};

TEST_F(BossVolleys, MirroredPairCirclesSixtyPixelsOutAndMirrorsLeftAndRight) {
  const int x = px(20), y = px(200);
  for (int f : {0, 1, 37, 64, 170, 171, 255, 256, 1000}) {
    clearPool(bulletPool);
    mirroredPair(x, y, f);
    const int left = firstLive(0), right = firstLive(left + 1);
    ASSERT_GE(right, 0) << f;
    EXPECT_EQ(firstLive(right + 1), -1) << "two bullets only";
    // Mirrored about the vertical through the boss, at the same height.
    EXPECT_EQ(bullets.x[left] - x, -(bullets.x[right] - x)) << f;
    EXPECT_EQ(bullets.y[left], bullets.y[right]) << f;
    EXPECT_EQ(normAngle(512 - bullets.heading[left]), bullets.heading[right]) << f;
    // The point circles at 60 pixels (the tables' rounding aside).
    const double dx = double(bullets.x[left] - x) / 1024, dy = double(bullets.y[left] - y) / 1024;
    EXPECT_NEAR(dx * dx + dy * dy, 3600, 120) << f;
    EXPECT_EQ(bullets.heading[left], normAngle(96 - 6 * (f % 171))) << f;
    for (int s : {left, right}) {
      EXPECT_EQ(bullets.type[s], 1);
      EXPECT_EQ(bullets.param[s], 32);
      EXPECT_EQ(bullets.timer[s], 8);
    }
  }
  // The point runs round once every 256 frames: a quarter turn in 64.
  clearPool(bulletPool);
  mirroredPair(x, y, 64);
  const int s = firstLive(0);
  EXPECT_EQ(bullets.x[s], x - cos128[256] * 480);
  EXPECT_EQ(bullets.y[s], y + sin128[256] * 480);
}

TEST_F(BossVolleys, DoubleRingFanLaysEightTurningRingsFromEachSide) {
  player.x[0] = px(-90);
  player.y[0] = px(400);
  const int x = px(10), y = px(120);
  doubleRingFan(x, y, 0);
  EXPECT_EQ(liveBullets(), 256);
  struct Side {
    int from, turn;
  } const sides[] = {{x - px(64), -4}, {x + px(64), 4}};
  for (const Side& side : sides) {
    const int aim = aimAngle(player.x[0], player.y[0], side.from, y);
    for (int m = 0; m < 8; ++m) {
      int ring = 0;
      for (int s = 0; s < kBulletCapacity; ++s) {
        if (bullets.state[s] == bulletState::free || bullets.x[s] != side.from || bullets.timer[s] != 4 * m) continue;
        ++ring;
        EXPECT_EQ(bullets.param[s], 48 + 4 * m);
        EXPECT_EQ(bullets.type[s], 17);
        // Every bullet of the ring sits on the ring's step from its turned aim.
        EXPECT_EQ(normAngle(bullets.heading[s] - aim - side.turn * m) % 64, 0) << m;
      }
      EXPECT_EQ(ring, 16) << side.turn << " ring " << m;
    }
  }
}

}  // namespace
