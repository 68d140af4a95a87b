// The boss explosion and the phase machine of the stage-1 boss.
#include <gtest/gtest.h>

#include "app/scene_flow.h"
#include "enemies/bosses/boss_framework.h"
#include "stages/stage1/boss.h"
#include "tests/enemies/catalogue_fixture.h"

namespace {

// A short name for the shared enemy view; the tests write slot fields through it.
const EnemyView& e = enemies;

using BossExplosion = CatalogueState;

// A dying boss in slot 130 (group 7) with a live part in 140 and an
// unrelated enemy of another group in 150; the screen full of bullets.
void dyingBossAmongBullets() {
  // Clears the three slots first. Group id 7 ties part 140 to boss 130, while 150 is in group 8.
  for (int s : {130, 140, 150}) resetSlot(enemyPool, s);
  e.state[130] = 3;
  e.type[130] = kStage1BossType;
  e.x[130] = 0;
  e.y[130] = px(180);
  e.groupId[130] = e.groupId[140] = 7;
  e.groupId[150] = 8;
  e.state[140] = 2;
  e.state[150] = 2;
  // Fires 40 bullets with headings 0 to 312 in steps of 8, at x from -20 to 19 pixels and a height
  // of 200.
  for (int k = 0; k < 40; ++k) fireBullet(8 * k, px(k - 20), px(200), 16, bulletKind::small, 0, true);
  stageState = kStageHeld;
}

// The first call turns every live bullet into the vanishing state at animation frame 5. It kills
// the boss's group for no points and leaves group 8 alone. Calls 2 to 480 keep the stage held and
// the boss dying. The 481st call finishes the stage and frees both the boss and its part.
TEST_F(BossExplosion, BulletsVanishAtTheFirstFrameAndTheStageEndsAtFrame481) {
  dyingBossAmongBullets();
  ASSERT_EQ(liveBullets(), 40);
  bossExplosion(130);
  for (int s = 0; s < kBulletCapacity; ++s)
    if (bullets.state[s] != bulletState::free) {
      EXPECT_EQ(bullets.state[s], bulletState::vanishing);
      EXPECT_EQ(bullets.frame[s], 5);
      EXPECT_EQ(bullets.frameTick[s], 0);
    }
  EXPECT_EQ(e.state[140], 3) << "the group dies with the boss";
  EXPECT_EQ(e.score[140], 0);
  EXPECT_EQ(e.state[150], 2) << "another group is left alone";

  int alphaAt240 = -1;
  for (int t = 2; t <= 480; ++t) {
    // The part's state and group are set again each frame, so the final clearing is checked
    // against a part that is still dying.
    e.state[140] = 3;  // the part is still on screen, whatever its own sequence did
    e.groupId[140] = 7;
    bossExplosion(130);
    if (t == 240) alphaAt240 = e.alpha[130];
    ASSERT_EQ(stageState, kStageHeld) << "frame " << t;
    ASSERT_EQ(e.state[130], 3) << "frame " << t;
  }
  EXPECT_EQ(alphaAt240, 255);
  // Alpha is still 255 at frame 240 and reaches 0 by frame 480.
  EXPECT_EQ(e.alpha[130], 0) << "faded out by 2 a frame after 240";
  bossExplosion(130);
  EXPECT_EQ(e.deathTimer[130], 481);
  EXPECT_EQ(stageState, kStageFinished);
  EXPECT_EQ(e.state[130], 0);
  EXPECT_EQ(e.state[140], 0);
  EXPECT_EQ(e.groupId[140], 0);
  EXPECT_EQ(e.state[150], 2);
}

// Although it died moving at 3 pixels a frame, the boss stays within 64 pixels of where it died
// (0, 180). From frame 240 on, its position no longer changes.
TEST_F(BossExplosion, TheBossShuddersAroundWhereItDiedUntilFrame240) {
  dyingBossAmongBullets();
  e.vx[130] = px(3);  // still moving when it died
  for (int t = 1; t <= 300; ++t) {
    // Advances the frame counter on each call, as a running game would.
    runFrame += 1;
    const int x = e.x[130], y = e.y[130];
    bossExplosion(130);
    EXPECT_LE(std::abs(e.x[130]), px(64)) << "frame " << t;
    EXPECT_LE(std::abs(e.y[130] - px(180)), px(64)) << "frame " << t;
    if (t >= 240) {
      EXPECT_EQ(e.x[130], x);
      EXPECT_EQ(e.y[130], y);
    }
  }
}

class Stage1Boss : public CatalogueState {
 protected:
  static constexpr int kBoss = 128;
  // A single step after entering sets up the boss and its parts.
  void SetUp() override {
    CatalogueState::SetUp();
    stageState = kStageRunning;
    enter(kBoss, kStage1BossType, 0, 0);
    step();
  }
  static int part(int index) { return enemies.partList(kBoss, index); }
};

TEST_F(Stage1Boss, SetsUpWithItsRosterValuesAndParts) {
  EXPECT_EQ(e.state[kBoss], 2);
  EXPECT_EQ(e.hp[kBoss], 2000);
  EXPECT_EQ(e.halfWidth[kBoss], 64);
  EXPECT_EQ(e.hitClass[kBoss], 1);
  EXPECT_EQ(e.score[kBoss], 50000);
  EXPECT_EQ(e.heading[kBoss], 256);
  EXPECT_EQ(stageState, kStageHeld) << "the camera stops";
  struct Want {
    int index, type;
  } const parts[] = {{stage1Slot::plate, 201}, {stage1Slot::core, 202}};
  for (const Want& w : parts) {
    const int p = part(w.index);
    EXPECT_EQ(e.type[p], w.type);
    EXPECT_EQ(e.state[p], 2);
    EXPECT_EQ(e.groupId[p], e.groupId[kBoss]);
    EXPECT_EQ(e.parent[p], kBoss);
  }
  const int core = part(stage1Slot::core);
  EXPECT_EQ(e.type[e.partList(core, 0)], 203);
  EXPECT_EQ(e.type[e.partList(core, 1)], 204);
  EXPECT_EQ(e.type[e.partList(core, 2)], 204);
  // The two 204 guns on the core face opposite ways.
  EXPECT_NE(e.mirror[e.partList(core, 1)], e.mirror[e.partList(core, 2)]);
}

// The boss stays shielded until its core reaches phase 1, whatever its own hit points. The move to
// the pod attack resets its timer from 77 to 0, refills its hit points from 5, and brings out pod
// 206 with its own parts.
TEST_F(Stage1Boss, OpensThePodPhaseWhenTheCoreReachesItsPhase1) {
  e.phase[kBoss] = stage1Phase::coreShielded;
  e.hp[kBoss] = 5;
  step(10);
  EXPECT_EQ(e.phase[kBoss], stage1Phase::coreShielded) << "the core is still shielded";

  const int core = part(stage1Slot::core);
  e.phase[core] = 1;
  e.timer[kBoss] = 77;
  step();
  EXPECT_EQ(e.phase[kBoss], stage1Phase::podAttack);
  EXPECT_EQ(e.timer[kBoss], 0);
  EXPECT_EQ(e.hp[kBoss], e.maxHp[kBoss]);
  const int pod = part(stage1Slot::pod);
  EXPECT_EQ(e.type[pod], 206);
  EXPECT_EQ(e.state[pod], 2);
  EXPECT_EQ(e.groupId[pod], e.groupId[kBoss]);
  EXPECT_EQ(e.type[e.partList(pod, 0)], 207);
  EXPECT_EQ(e.type[e.partList(pod, 3)], 209);
}

// Each link takes one frame. First the turret, once it is old enough and has taken more than 1200
// damage, enters phase 1 refilled. Next the core opens and its side gun dies. Then the boss moves
// to the pod attack.
TEST_F(Stage1Boss, TheTurretBreaksOpenTheCoreAfterTakingDamage) {
  const int core = part(stage1Slot::core);
  const int turret = e.partList(core, 0);
  const int gun = e.partList(core, 1);
  e.phase[kBoss] = stage1Phase::coreShielded;
  // While the turret's timer is low, zero hit points are refilled rather than killing it.
  e.hp[turret] = 0;  // held while young: refilled
  step();
  EXPECT_EQ(e.hp[turret], e.maxHp[turret]);
  e.timer[turret] = 720;
  e.hp[turret] = e.maxHp[turret] - 1201;
  step();
  EXPECT_EQ(e.phase[turret], 1);
  EXPECT_EQ(e.hp[turret], e.maxHp[turret]);
  step();
  EXPECT_EQ(e.phase[core], 1);
  EXPECT_EQ(e.state[gun], 3) << "the side guns fall with the opening";
  step();
  EXPECT_EQ(e.phase[kBoss], stage1Phase::podAttack);
}

}  // namespace
