/*
 * Tests updateEnemyBullets frame by frame: delays, spin, removal off screen, and the special kinds
 * identified by number (boomerang, bursts, snake, spawners, recoil hunter, weaver), plus the
 * vanishing chain. Flight moves the ship to the lower-left corner so no bullet grazes or hits it.
 * Its fire helper puts one bullet in slot 0 at (-250, 200) pixels. Each case calls SetUp again and
 * counts updates from there.
 */
#include <vector>

#include "combat/enemy_bullets.h"
#include "tests/combat/bullets_fixture.h"

namespace {

class Flight : public CombatState {
 protected:
  void SetUp() override {
    CombatState::SetUp();
    player.x[0] = px(-300);  // far from every bullet: no grazes
    player.y[0] = px(470);
  }
  // One bullet fired from the middle of the screen, in slot 0.
  static void fire(int angle, int speed, int kind, int delay) {
    fireBullet(angle, -px(250), px(200), speed, kind, delay, true);
    ASSERT_EQ(bullets.state[0], bulletState::waiting);
  }
};

// The bullet waits for exactly `delay` updates; the update that ends the wait also moves it by one
// step of 8 * cos128[0].
TEST_F(Flight, DelayCountsDownThenTheBulletFliesTheSameFrame) {
  for (int delay : {0, 1, 3}) {
    SetUp();
    fire(0, 8, 0, delay);
    for (int f = 0; f < delay; ++f) {
      updateEnemyBullets();
      ASSERT_EQ(bullets.state[0], bulletState::waiting) << "delay " << delay;
    }
    const int x = bullets.x[0];
    updateEnemyBullets();
    EXPECT_EQ(bullets.state[0], bulletState::flying);
    EXPECT_EQ(bullets.x[0], x + 8 * cos128[0]);
  }
}

// After two updates the sprite angle is heading 100 plus twice the step: 64 for kind 5, 32 for
// kind 6, 48 for kind 8, 24 for kind 10, and 0 for kinds 0 and 27, which do not spin.
TEST_F(Flight, SpinningKindsTurnTheirSprite) {
  struct Case {
    int kind, step;
  } const cases[] = {{5, 64}, {6, 32}, {8, 48}, {10, 24}, {0, 0}, {27, 0}};
  for (const Case& c : cases) {
    SetUp();
    fire(100, 8, c.kind, 0);
    updateEnemyBullets();
    updateEnemyBullets();
    EXPECT_EQ(bullets.drawAngle[0], 100 + 2 * c.step) << "kind " << c.kind;
  }
}

// The margin is 32 pixels: x -352 stays and -353 is freed, y 512 stays and 513 is freed, and y -33
// is freed.
TEST_F(Flight, FreedMoreThan32PixelsOutside) {
  struct Case {
    int x, y;
    bool kept;
  } const cases[] = {
      {-320 - 32, 200, true}, {-320 - 33, 200, false}, {320 + 32, 200, true}, {320 + 33, 200, false},
      {0, -33, false},        {0, 480 + 32, true},     {0, 480 + 33, false},
  };
  for (const Case& c : cases) {
    SetUp();
    bullets.state[0] = bulletState::flying;
    bullets.x[0] = px(c.x);
    bullets.y[0] = px(c.y);
    updateEnemyBullets();
    EXPECT_EQ(bullets.state[0] != 0, c.kept) << c.x << "," << c.y;
  }
}

TEST_F(Flight, BoomerangBacksOffThenReturnsAtSpeed32) {
  fire(0, 20, 17, 0);
  std::vector<int> speeds;
  for (int f = 0; f < 80; ++f) {
    updateEnemyBullets();
    speeds.push_back(bullets.param[0]);
  }
  // Speed 20 is 18 after the first update, so entry k holds 18 - 2k down to k = 26.
  EXPECT_EQ(speeds[0], 18);
  EXPECT_EQ(bullets.phase[0], 1);
  // Down by 2 to -34 (the first value below -32), then up by 2 to 32 and held.
  EXPECT_EQ(speeds[26], -34);
  EXPECT_EQ(speeds[27], -32);
  EXPECT_EQ(speeds.back(), 32);
}

// Kind 16 stays flying for 30 updates and bursts on the 31st into 32 bullets of kind 4; kind 20
// bursts on the 24th into 50 of kind 5. The parent is freed, so every live bullet is a child, and
// the cancel timer stays 0.
TEST_F(Flight, BurstsVanishWithoutAnimationOrCancels) {
  struct Case {
    int kind, frames, children, childKind;
  } const cases[] = {{16, 31, 32, 4}, {20, 24, 50, 5}};
  for (const Case& c : cases) {
    SetUp();
    fire(256, 4, c.kind, 0);
    for (int f = 1; f < c.frames; ++f) updateEnemyBullets();
    ASSERT_EQ(bullets.state[0], bulletState::flying) << "kind " << c.kind;
    updateEnemyBullets();
    EXPECT_EQ(bullets.state[0], bulletState::free);
    EXPECT_EQ(liveBullets(), c.children) << "kind " << c.kind;
    EXPECT_EQ(bullets.type[1], c.childKind);
    EXPECT_EQ(run.cancelTimer, 0);
  }
}

// After one update the speed is 8, the turn is -16 per update and the heading is 240. After 32
// updates the heading is 256 - 512; the 33rd update flips the direction and turns back by 16.
TEST_F(Flight, SnakeTurns16AndReversesEvery33Frames) {
  fire(256, 9, 26, 0);  // an odd speed turns the other way and loses one
  updateEnemyBullets();
  EXPECT_EQ(bullets.param[0], 8);
  EXPECT_EQ(bullets.turnDir[0], -1);
  EXPECT_EQ(bullets.heading[0], 256 - 16);
  for (int f = 1; f < 32; ++f) updateEnemyBullets();
  EXPECT_EQ(bullets.heading[0], normAngle(256 - 32 * 16));
  updateEnemyBullets();  // frame 33 reverses
  EXPECT_EQ(bullets.turnDir[0], 1);
  EXPECT_EQ(bullets.heading[0], normAngle(256 - 31 * 16));
}

// The first frames - 1 updates leave only the parent, and the next update adds exactly `spawned`
// bullets.
TEST_F(Flight, FirstFramesOfTheSpawningKinds) {
  struct Case {
    int kind, frames, spawned;
  } const cases[] = {
      {18, 3, 1},   // sprinkler: every third frame
      {19, 4, 2},   // fork: a pair every fourth frame
      {21, 2, 1},   // wiggle stream: every second frame
      {22, 6, 3},   // rotating triple
      {23, 32, 8},  // side mines: four delayed pairs
      {25, 8, 16},  // ring pulser
  };
  for (const Case& c : cases) {
    SetUp();
    fire(256, 4, c.kind, 0);
    for (int f = 1; f < c.frames; ++f) updateEnemyBullets();
    EXPECT_EQ(liveBullets(), 1) << "kind " << c.kind;
    updateEnemyBullets();
    EXPECT_EQ(liveBullets(), 1 + c.spawned) << "kind " << c.kind;
  }
}

// After three updates the bullet backs off at speed -32, aimed at the ship from where it was one
// step earlier; 200 updates later its speed has reached 64.
TEST_F(Flight, RecoilHunterBacksAwayThenChargesTheShip) {
  fire(768, 2, 24, 0);
  for (int f = 0; f < 3; ++f) updateEnemyBullets();
  EXPECT_EQ(bullets.turnDir[0], 1);
  EXPECT_EQ(bullets.param[0], -32);
  const int aim = bullets.heading[0];
  EXPECT_EQ(aim, aimAngle(player.x[0], player.y[0], bullets.x[0] - bullets.vx[0], bullets.y[0] - bullets.vy[0]));
  for (int f = 0; f < 200; ++f) updateEnemyBullets();
  EXPECT_EQ(bullets.param[0], 64);
}

TEST_F(Flight, WeaverSetsUpFromTheRunFrameAndTheShip) {
  runFrame = 20;
  fire(256, 5, 28, 0);
  updateEnemyBullets();
  // For runFrame 20 the turn step is 1 + 3 + 1 = 5; the turn limit is shuffle16 of the speed 5,
  // and the first update already turns the heading by 32.
  EXPECT_EQ(bullets.turnStep[0], 1 + 20 % 17 + 1);
  EXPECT_EQ(bullets.setupValue[0], player.x[0]);
  EXPECT_EQ(bullets.turnLimit[0], shuffle16(5));
  EXPECT_EQ(bullets.heading[0], 256 - 32);
}

// Bullet 1 is 30 pixels from the vanishing bullet 0 and is untouched for two updates; on the third
// it starts vanishing and one coin appears.
TEST_F(Flight, VanishingBulletSpreadsTheCancelOnItsThirdTick) {
  for (int s : {0, 1}) {
    bullets.state[s] = s == 0 ? bulletState::vanishing : bulletState::flying;
    bullets.x[s] = px(30 * s);
    bullets.y[s] = px(100);
  }
  updateEnemyBullets();
  updateEnemyBullets();
  EXPECT_EQ(bullets.state[1], bulletState::flying);
  updateEnemyBullets();
  EXPECT_EQ(bullets.state[1], bulletState::vanishing);
  EXPECT_EQ(itemsOfKind(itemKind::coin), 1);
  EXPECT_EQ(bullets.imageRow[0], kVanishRow);
  int frames = 3;
  while (bullets.state[0] != 0 && frames < 100) {
    updateEnemyBullets();
    ++frames;
  }
  // The whole vanishing animation lasts 45 updates, 9 picture frames at 5 ticks each.
  EXPECT_EQ(frames, 9 * 5);
}

// On Hard the vanishing still ends within 45 updates, but the neighbour 30 pixels away never
// starts vanishing.
TEST_F(Flight, HardStillAnimatesButNeverChains) {
  difficulty = 2;
  for (int s : {0, 1}) {
    bullets.state[s] = s == 0 ? bulletState::vanishing : bulletState::flying;
    bullets.x[s] = px(30 * s);
    bullets.y[s] = px(100);
  }
  for (int f = 0; f < 45; ++f) updateEnemyBullets();
  EXPECT_EQ(bullets.state[0], bulletState::free);
  EXPECT_NE(bullets.state[1], bulletState::vanishing);
}

}  // namespace
