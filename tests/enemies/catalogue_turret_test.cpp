/*
 * Tests the ground turret on the catalogue fixture's one-frame enemy step. Each test enters a
 * turret in slot 3, and its set-up frame moves it from 300 to 172 pixels. The tests then drive the
 * ship's position, the scroll and the death timer. They check the 128-pixel hold-fire radius, the
 * eight-bullet aimed line, riding the ground until the turret leaves, and sparks gated by the
 * effects setting.
 */
#include <vector>

#include "enemies/ground_turret.h"
#include "tests/enemies/catalogue_fixture.h"

namespace {

using GroundTurret = CatalogueState;

// A turret set up at (0, 300) pixels in the schedule's place, so it stands
// at (0, 172) pixels, one frame before its firing frame.
void turretAboutToFire() {
  CatalogueState::enter(3, kGroundTurretType, 0, px(300));
  CatalogueState::step();
  // With the timer at 127, the very next step is a firing frame; after that the turret stays
  // silent for 127 frames and fires on the 128th.
  enemies.fireTimer[3] = 127;
}

TEST_F(GroundTurret, HoldsFireWhileTheShipIsClose) {
  struct Case {
    const char* what;
    int shipX, shipY;
    bool fires;
  } const cases[] = {
      {"ship right below", 0, 172 + 100, false},
      {"ship one pixel inside the radius", 0, 172 + 127, false},
      {"ship diagonally inside", 90, 172 + 90, false},
      {"ship on the radius", 0, 172 + 128, true},
      {"ship far below", 0, 400, true},
      {"ship diagonally outside", 91, 172 + 91, true},
  };
  for (const Case& c : cases) {
    SetUp();
    turretAboutToFire();
    // The radius includes its edge: 127 pixels holds fire, 128 fires; diagonally, (90, 90) is
    // about 127.3 pixels away and (91, 91) about 128.7.
    player.x[0] = px(c.shipX);
    player.y[0] = px(c.shipY);
    step();
    EXPECT_EQ(liveBullets(), c.fires ? 8 : 0) << c.what;
  }
}

TEST_F(GroundTurret, FiresAStretchingLineAtTheShipOnceEvery128Frames) {
  turretAboutToFire();
  player.x[0] = px(150);
  player.y[0] = px(400);
  step();
  // All eight bullets share one heading and start at the turret; only their speed param differs,
  // rising by 2.
  const int aim = aimAngle(px(150), px(400), 0, px(172));
  std::vector<int> speeds;
  for (int s = 0; s < kBulletCapacity; ++s) {
    if (bullets.state[s] == bulletState::free) continue;
    speeds.push_back(bullets.param[s]);
    EXPECT_EQ(bullets.heading[s], aim);
    EXPECT_EQ(bullets.x[s], 0);
    EXPECT_EQ(bullets.y[s], px(172));
  }
  EXPECT_EQ(speeds, (std::vector<int>{16, 18, 20, 22, 24, 26, 28, 30}));
  clearPool(bulletPool);
  step(127);
  EXPECT_EQ(liveBullets(), 0);
  step();
  EXPECT_EQ(liveBullets(), 8);
}

TEST_F(GroundTurret, RidesTheGroundAndLeavesBelowTheField) {
  enter(3, kGroundTurretType, px(10), px(300));
  step();
  EXPECT_EQ(enemies.y[3], px(172));
  EXPECT_EQ(enemies.hp[3], 200);
  EXPECT_EQ(enemies.hitClass[3], 2);
  EXPECT_EQ(enemies.groupId[3], 1);
  scrollPool.field[field::vx][0] = 300;
  scrollPool.field[field::vy][0] = 1024;
  enemies.vx[3] = 5;
  step();
  // A ground enemy moves by the scroll plus its own speed: 300 + 5 = 305 units across, and 1024
  // units (one pixel) down.
  EXPECT_EQ(enemies.x[3], px(10) + 305);
  EXPECT_EQ(enemies.y[3], px(173));
  // This step takes it to 544 pixels, still kept alive; the next step passes 480 + 64 pixels and
  // frees the slot.
  enemies.y[3] = px(480 + 63);
  step();
  EXPECT_EQ(enemies.state[3], 2);
  step();
  EXPECT_EQ(enemies.state[3], 0);
}

// A dying turret burns over wreck frames 2..3 and throws sparks only from
// 60 to 300 frames into its death, and only with the effects setting on.
TEST_F(GroundTurret, DyingSparksFollowTheEffectsSetting) {
  for (int effects : {0, 1}) {
    SetUp();
    testSwitches.noEnemyBursts = 1;  // only the sparks are counted, not the wreck's bursts
    saveData.effectSetting = effects;
    enter(3, kGroundTurretType, 0, px(300));
    step();
    // State 3 with the timer at zero starts the death from its first frame.
    enemies.state[3] = 3;
    enemies.timer[3] = 0;
    step(60);
    EXPECT_EQ(liveParticles(), 0);
    EXPECT_EQ(enemies.drawLayer[3], 1);
    for (int f = 0; f < 240; ++f) {
      step();
      EXPECT_GE(enemies.frame[3], 0);
      EXPECT_LE(enemies.frame[3], 3);
    }
    EXPECT_EQ(liveParticles() > 0, effects == 1) << "effects " << effects;
    clearPool(particlePool);
    step(100);
    EXPECT_EQ(liveParticles(), 0) << "after 300 frames";
  }
}

}  // namespace
