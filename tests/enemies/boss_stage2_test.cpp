// The stage-2 boss: its part tree, the phase ends of the body and of the
// second form, the legs' walk (planted feet, alternating pairs, a quake at
// each landing), the knee of a two-segment leg, the guns that hold fire
// over the ship, and the body kept in view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/scene_flow.h"
#include "combat/particles.h"
#include "enemies/bosses/boss_framework.h"
#include "stages/stage2/boss.h"
#include "tests/enemies/boss_fixture.h"

namespace {

const EnemyView& e = enemies;

class Stage2Boss : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    enterBoss(stage2Part::body);
  }

  static int leg(int i) { return part(part(kSlot, stage2Slot::legFrame), i); }
  static int shin(int i) { return part(leg(i), 0); }
};

TEST(KneeAngle, BendsTheKneeToTheChosenSideAndStretchesOutOfReach) {
  struct Case {
    int fx, fy;  // foot, pixels from the hip
    int bend;
    int expected;
  } const cases[] = {
      {0, 200, 1, 256},                                     // out of reach: straight at the foot
      {0, 200, -1, 256}, {300, 0, 1, 0}, {0, 100, 1, 422},  // a knee bent out to the left of a downward leg
      {0, 100, -1, 89},                                     // ... and to the right
      {0, -100, 1, 934},                                    // pointing up, the bend sides swap
  };
  buildTrigTables();
  for (const Case& c : cases) {
    const int a = kneeAngle(px(50), px(60), px(50 + c.fx), px(60 + c.fy), c.bend);
    EXPECT_LE(std::abs(angleDiff(a, c.expected)), 1) << c.fx << "," << c.fy << " bend " << c.bend << ": " << a;
  }
  // The two bends mirror each other about the line to the foot, and a foot
  // on the hip itself still gives an angle.
  for (int fy : {20, 60, 120, 180}) {
    const int left = kneeAngle(0, 0, 0, px(fy), 1), right = kneeAngle(0, 0, 0, px(fy), -1);
    EXPECT_LE(std::abs(angleDiff(left, 256) + angleDiff(right, 256)), 2) << fy;
    EXPECT_GT(angleDiff(left, 256), 0) << fy;
  }
  const int onHip = kneeAngle(0, 0, 0, 0, 1);
  EXPECT_TRUE(onHip >= 0 && onHip < 1024);
}

TEST_F(Stage2Boss, BuildsItsMachineAndWaitsAboveTheScreen) {
  EXPECT_EQ(stageState, kStageBossMoving) << "the map starts to shuttle";
  EXPECT_EQ(e.hp[kSlot], 8000);
  EXPECT_EQ(e.hitClass[kSlot], 1);
  struct Case {
    int index, type;
  } const body[] = {{0, 233}, {1, 233}, {2, 234}, {3, 241}};
  for (const Case& c : body) EXPECT_EQ(e.type[part(kSlot, c.index)], c.type) << c.index;
  for (int arm : {0, 1}) {
    const int a = part(kSlot, arm);
    EXPECT_EQ(e.mirror[a], arm);
    EXPECT_EQ(e.type[part(a, 0)], 235);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(e.type[part(a, i)], 240) << i;
  }
  for (int i = 0; i < 2; ++i) EXPECT_EQ(e.type[part(part(part(kSlot, 2), i), 0)], 239);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(e.type[leg(i)], 236);
    EXPECT_EQ(e.type[shin(i)], 237);
  }
  EXPECT_LT(e.y[kSlot], 0) << "above the screen during the banners";
}

TEST_F(Stage2Boss, ClosesInThenFightsAndOpensOnlyWhenItsCoreCoverFalls) {
  step(237);
  EXPECT_EQ(e.phase[kSlot], stage2Phase::entry);
  step(3);
  EXPECT_EQ(e.phase[kSlot], stage2Phase::approach);
  step(181);
  EXPECT_EQ(e.phase[kSlot], stage2Phase::closeIn);
  step(181);
  EXPECT_EQ(e.phase[kSlot], stage2Phase::fight);
  EXPECT_GT(e.y[kSlot], px(32)) << "on the screen";
  step(300);
  EXPECT_GT(liveBullets(), 0) << "its guns fire";
  EXPECT_EQ(e.hitClass[kSlot], 1) << "shot-proof under its cover";

  kill(part(kSlot, stage2Slot::coreCover));
  step();
  EXPECT_EQ(e.hitClass[kSlot], 2);
}

TEST_F(Stage2Boss, AnArmOpensWhenItsGunsAreDownOrAfterHalfAMinute) {
  const int left = part(kSlot, 0), right = part(kSlot, 1);
  step(60);
  EXPECT_EQ(e.phase[left], 1);
  kill(part(left, 0));
  step();
  EXPECT_EQ(e.phase[left], 2);
  EXPECT_EQ(e.hitClass[left], 1);
  for (int i = 1; i <= 3; ++i) kill(part(left, i));
  step(2);
  EXPECT_EQ(e.phase[left], 2) << "one small gun still stands";
  kill(part(left, 4));
  step();
  EXPECT_EQ(e.phase[left], 3);
  EXPECT_EQ(e.hitClass[left], 10);

  // The other arm: its end gun down, its small guns left standing.
  kill(part(right, 0));
  step();
  ASSERT_EQ(e.phase[right], 2);
  step(1800);
  EXPECT_EQ(e.phase[right], 2);
  step();
  EXPECT_EQ(e.phase[right], 3);
  EXPECT_EQ(e.hitClass[right], 10);
}

TEST_F(Stage2Boss, WalksOnDiagonalPairsWithPlantedFeetAndAQuakeAtEachLanding) {
  // The map moves under the boss: a planted foot must move with it.
  scrollPool.field[field::vx][0] = 300;
  scrollPool.field[field::vy][0] = -2048;
  std::vector<int> landings;
  int planted[4][2] = {};
  bool checkedPlanted = false;
  for (int f = 0; f < 900; ++f) {
    for (int i = 0; i < 4; ++i) {
      planted[i][0] = e.linkX[shin(i)];
      planted[i][1] = e.linkY[shin(i)];
    }
    const int before[4] = {e.started[leg(0)], e.started[leg(1)], e.started[leg(2)], e.started[leg(3)]};
    shakeTimer = 0;
    step();
    if (shakeTimer == 20) landings.push_back(f);
    // The diagonal pairs swing together and never both at once.
    ASSERT_EQ(e.started[leg(0)], e.started[leg(3)]) << f;
    ASSERT_EQ(e.started[leg(1)], e.started[leg(2)]) << f;
    ASSERT_NE(e.started[leg(0)], e.started[leg(1)]) << f;
    for (int i = 0; i < 4; ++i)
      if (before[i] == 0 && e.fireTimer[shin(i)] == 1 && f > 300) {
        // The body walks (it is past its entry) while this foot stands.
        EXPECT_EQ(e.linkX[shin(i)] - planted[i][0], 300) << "leg " << i << " frame " << f;
        EXPECT_EQ(e.linkY[shin(i)] - planted[i][1], -2048) << "leg " << i << " frame " << f;
        checkedPlanted = true;
      }
  }
  EXPECT_TRUE(checkedPlanted);
  ASSERT_GE(landings.size(), 10u);
  EXPECT_NEAR(landings[0], 19, 2) << "the first turn is one count of the step";
  for (size_t i = 1; i < landings.size(); ++i) EXPECT_EQ(landings[i] - landings[i - 1], 38) << i;
}

TEST_F(Stage2Boss, GunsHoldTheirFireOverTheShip) {
  // One gun of each kind, the ship parked on it (or 150 pixels below it)
  // while it fires; only bullets leaving that gun's muzzle count.
  struct Case {
    const char* name;
    int (*gun)(int boss);
    int warmUp;
    int muzzle;  // pixels ahead along its heading
  } const cases[] = {
      {"arm end gun", [](int b) { return e.partList(e.partList(b, 0), 0); }, 60, 60},
      {"small gun", [](int b) { return e.partList(e.partList(b, 1), 2); }, 60, 30},
      {"cover gun", [](int b) { return e.partList(e.partList(e.partList(b, 2), 1), 0); }, 360, 40},
  };
  for (const Case& c : cases) {
    for (bool onGun : {true, false}) {
      SetUp();
      const int gun = c.gun(kSlot);
      step(c.warmUp);
      int fired = 0;
      for (int f = 0; f < 300; ++f) {
        player.x[0] = e.x[gun];
        player.y[0] = e.y[gun] + (onGun ? 0 : px(150));
        clearPool(bulletPool);
        step();
        const int h = e.heading[gun];
        const int mx = e.x[gun] + c.muzzle * 8 * cos128[h], my = e.y[gun] + c.muzzle * 8 * sin128[h];
        for (int s = 0; s < kBulletCapacity; ++s)
          fired += bullets.state[s] != 0 && std::abs(bullets.x[s] - mx) < px(2) && std::abs(bullets.y[s] - my) < px(2);
      }
      if (onGun)
        EXPECT_EQ(fired, 0) << c.name;
      else
        EXPECT_GT(fired, 0) << c.name;
    }
  }
}

TEST_F(Stage2Boss, StaysInViewWhereverTheShipGoes) {
  for (int shipX : {-280, 280, 0}) {
    SetUp();
    player.x[0] = px(shipX);
    step(420);  // down on the screen
    for (int f = 0; f < 2400; ++f) {
      step();
      const int centre = viewCentreX(player.x[0]);
      ASSERT_LE(std::abs(e.x[kSlot] - centre), px(200 - 120)) << shipX << " frame " << f;
    }
  }
}

TEST_F(Stage2Boss, TheSecondFormIsTakenApartFromTheBottomUp) {
  step(600);
  const int x = e.x[kSlot], y = e.y[kSlot], group = e.groupId[kSlot];
  kill(kSlot);
  step();
  const int form = findType(stage2Part::secondForm);
  ASSERT_GE(form, 0);
  EXPECT_EQ(e.partList(kSlot, 0), form);
  EXPECT_EQ(e.groupId[form], group);
  EXPECT_EQ(e.x[form], x);
  EXPECT_EQ(e.y[form], y);
  step(2);
  const int lower = part(form, 0), gun = part(lower, 0);
  ASSERT_EQ(e.type[lower], 243);
  ASSERT_EQ(e.type[gun], 244);
  EXPECT_EQ(e.y[gun] - e.y[lower], px(52));

  step(180);
  EXPECT_EQ(e.state[kSlot], 0) << "the body has blown apart";
  EXPECT_EQ(e.hitClass[gun], 10) << "the gun opens first";
  EXPECT_EQ(e.hitClass[lower], 1);
  EXPECT_EQ(e.hitClass[form], 1);
  kill(gun);
  step();
  EXPECT_EQ(e.hitClass[lower], 2);
  EXPECT_EQ(e.hitClass[form], 1);
  step(200);
  EXPECT_EQ(e.phase[form], stage2FormPhase::lowerBodyFights);
  kill(lower);
  step();
  EXPECT_EQ(e.hitClass[form], 2);
  EXPECT_EQ(e.phase[form], stage2FormPhase::lastStand);
  expectHeldAtFull(form);
  step(300);
  EXPECT_GT(liveBullets(), 0);

  expectStageEndsAfterItsFall(form);
}

}  // namespace
