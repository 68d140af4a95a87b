// The stage-3 boss: its part tree, the phase ends of the body (the eye's
// fall, the four docks) and of the heart (the arm's gun, the arm), the
// armour of each part, the blades and fins that cannot fall before they
// dock, the timer jump when both blades fall early, the heart rising out
// of the dying body with its group, and the body kept in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/scene_flow.h"
#include "enemies/bosses/boss_framework.h"
#include "stages/stage3/boss.h"
#include "tests/enemies/boss_fixture.h"

namespace {

const EnemyView& e = enemies;

class Stage3Boss : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    enterBoss(stage3Part::body, 4);
  }

  // Fights through the eye and docks the blades and fins: phase 5.
  static void reachBladeFight() {
    stepUntilPhase(kSlot, stage3Phase::shells, 600);
    kill(part(part(kSlot, stage3Slot::eye), 0));
    step();
    kill(part(kSlot, stage3Slot::eye));
    step();
    ASSERT_EQ(stepUntilPhase(kSlot, stage3Phase::blades, 1200) < 1200, true) << "the blades and fins dock";
  }
};

TEST_F(Stage3Boss, BuildsItsMachineAndWaitsAboveTheScreen) {
  EXPECT_EQ(stageState, kStageBossMoving) << "the layers keep their targets";
  EXPECT_EQ(e.hp[kSlot], 15000);
  EXPECT_EQ(e.hitClass[kSlot], 1);
  struct Case {
    int owner, index, type;
  } const tree[] = {
      {kSlot, 0, 251},
      {kSlot, 1, 251},
      {kSlot, 2, 253},
      {part(kSlot, 0), 0, 252},
      {part(kSlot, 1), 0, 252},
      {part(part(kSlot, 0), 0), 0, 255},
      {part(part(kSlot, 1), 0), 0, 255},
      {part(kSlot, 2), 0, 254},
  };
  for (const Case& c : tree) {
    const int p = part(c.owner, c.index);
    EXPECT_EQ(e.type[p], c.type) << c.owner << ":" << c.index;
    EXPECT_EQ(e.state[p], 2) << c.type;
    EXPECT_EQ(e.groupId[p], e.groupId[kSlot]) << c.type;
  }
  EXPECT_EQ(e.mirror[part(kSlot, 0)], 0);
  EXPECT_EQ(e.mirror[part(kSlot, 1)], 1);
  EXPECT_LT(e.x[part(kSlot, 0)], e.x[kSlot]);
  EXPECT_GT(e.x[part(kSlot, 1)], e.x[kSlot]);
  EXPECT_LT(e.y[kSlot], 0) << "above the screen during the banners";
}

TEST_F(Stage3Boss, EntersInTimedStepsThenFightsUntilItsEyeFalls) {
  // Frames in each timed phase: the phase ends when its timer passes the
  // limit (the set-up frame and three more already ran).
  EXPECT_EQ(stepUntilPhase(kSlot, stage3Phase::approach, 1000), 241 - 3);
  EXPECT_EQ(stepUntilPhase(kSlot, stage3Phase::closeIn, 1000), 241);
  EXPECT_EQ(stepUntilPhase(kSlot, stage3Phase::shells, 1000), 31);
  EXPECT_GT(e.y[kSlot], 0) << "on the screen";
  step(400);
  EXPECT_GT(liveBullets(), 0) << "its shells and lens fire";
  EXPECT_EQ(e.hitClass[kSlot], 1);

  // A turret shot off opens its shell.
  const int shell = part(kSlot, 0);
  EXPECT_EQ(e.hitClass[shell], 1);
  kill(part(shell, 0));
  step();
  EXPECT_EQ(e.hitClass[shell], 2);
  EXPECT_EQ(e.state[part(part(shell, 0), 0)], 3) << "the spark goes with its turret";

  // The lens shields the eye: hits, but no damage.
  const int eye = part(kSlot, stage3Slot::eye);
  e.hp[eye] -= 500;
  step();
  EXPECT_EQ(e.hp[eye], e.maxHp[eye]);
  kill(part(eye, 0));
  step();
  e.hp[eye] -= 500;
  step();
  EXPECT_EQ(e.hp[eye], e.maxHp[eye] - 500) << "open once its lens is down";
  step(600);
  EXPECT_EQ(e.phase[kSlot], stage3Phase::shells) << "the fight goes on while the eye stands";

  kill(eye);
  step();
  EXPECT_EQ(e.phase[kSlot], stage3Phase::arming);
  for (int i : {0, 1}) EXPECT_EQ(e.state[part(kSlot, i)], 3) << "the shells go with the eye";
  struct Created {
    int index, type, mirror;
  } const created[] = {{3, 256, 0}, {4, 256, 1}, {5, 259, 0}, {6, 259, 1}};
  for (const Created& c : created) {
    const int p = part(kSlot, c.index);
    EXPECT_EQ(e.type[p], c.type) << c.index;
    EXPECT_EQ(e.mirror[p], c.mirror) << c.index;
  }
}

TEST_F(Stage3Boss, BladesAndFinsCannotFallBeforeTheyDockThenTheBodyOpens) {
  stepUntilPhase(kSlot, stage3Phase::shells, 600);
  kill(part(part(kSlot, 2), 0));
  step();
  kill(part(kSlot, 2));
  step();
  ASSERT_EQ(e.phase[kSlot], stage3Phase::arming);
  int frames = 0;
  for (; frames < 1200 && e.phase[kSlot] == stage3Phase::arming; ++frames) {
    // Every blade, fin and gun takes hits without damage in flight.
    for (int i = 3; i <= 6; ++i) {
      const int p = part(kSlot, i);
      if (e.phase[p] == stage3DockPhase::docked) continue;
      e.hp[p] = 1;
      e.hp[part(p, 0)] = 1;
    }
    step();
    for (int i = 3; i <= 6; ++i) {
      const int p = part(kSlot, i);
      ASSERT_EQ(e.state[p], 2) << i << " frame " << frames;
      if (e.phase[p] != stage3DockPhase::docked) {
        EXPECT_EQ(e.hp[p], e.maxHp[p]) << i;
      }
    }
    if (e.phase[kSlot] == stage3Phase::arming) {
      EXPECT_EQ(e.hitClass[kSlot], 1);
    }
  }
  ASSERT_EQ(e.phase[kSlot], stage3Phase::blades) << "all four docked";
  EXPECT_GT(frames, 360) << "they wait and fly out first";
  EXPECT_EQ(e.hitClass[kSlot], 10);
  // Docked on the flanks, each pair mirrored about the body.
  struct Dock {
    int index, dx, dy;
  } const docks[] = {{3, -kBladeDockX, kBladeDockY},
                     {4, kBladeDockX, kBladeDockY},
                     {5, -kFinDockX, kFinDockY},
                     {6, kFinDockX, kFinDockY}};
  step(5);
  for (const Dock& d : docks) {
    const int p = part(kSlot, d.index);
    EXPECT_EQ(e.x[p] - e.x[kSlot], px(d.dx)) << d.index;
    EXPECT_EQ(e.y[p] - e.y[kSlot], px(d.dy)) << d.index;
  }
  step(300);
  EXPECT_GT(liveBullets(), 0) << "the docked guns fire";
}

TEST_F(Stage3Boss, BothBladesDownEarlyJumpTheTimerTo5100) {
  struct Case {
    const char* name;
    int fightFrames;  // before the kills
    bool both;
    int expected;  // timer after the frame that finds them down
  } const cases[] = {
      {"both at once", 100, true, 5100},
      {"both just before 4800", 4790, true, 5100},
      {"only one", 100, false, 101},
      {"both too late", 4810, true, 4811},
  };
  for (const Case& c : cases) {
    SetUp();
    reachBladeFight();
    step(c.fightFrames);
    ASSERT_EQ(e.timer[kSlot], c.fightFrames) << c.name;
    kill(part(kSlot, stage3Slot::leftBlade));
    if (c.both) kill(part(kSlot, stage3Slot::rightBlade));
    step();
    EXPECT_EQ(e.timer[kSlot], c.expected) << c.name;
  }
}

TEST_F(Stage3Boss, StaysInViewWhereverTheShipGoes) {
  for (int shipX : {-280, 280, 0}) {
    SetUp();
    player.x[0] = px(shipX);
    step(520);  // down on the screen
    for (int f = 0; f < 2400; ++f) {
      step();
      const int centre = viewCentreX(player.x[0]);
      ASSERT_LE(std::abs(e.x[kSlot] - centre), px(200 - 120)) << shipX << " frame " << f;
    }
  }
}

TEST_F(Stage3Boss, TheHeartRisesFromTheDyingBodyAndIsTakenApartFromTheBottomUp) {
  reachBladeFight();
  step(100);
  const int x = e.x[kSlot], y = e.y[kSlot], group = e.groupId[kSlot];
  kill(kSlot);
  step();
  const int heart = findType(stage3Part::heart);
  ASSERT_GE(heart, 0) << "created on the body's first dying frame";
  EXPECT_EQ(e.partList(kSlot, 0), heart);
  EXPECT_EQ(e.groupId[heart], group);
  EXPECT_EQ(e.x[heart], x);
  EXPECT_EQ(e.y[heart], y);
  EXPECT_EQ(e.scale[heart], 20000);
  EXPECT_EQ(e.hitClass[heart], 1);
  step(2);
  const int arm = part(heart, 0), gun = part(arm, 0);
  ASSERT_EQ(e.type[arm], 262);
  ASSERT_EQ(e.type[gun], 263);
  EXPECT_GT(e.scale[heart], 20000) << "it grows";

  EXPECT_LT(stepUntilPhase(heart, stage3HeartPhase::armGunFights, 400), 400);
  EXPECT_EQ(e.scale[heart], 0x10000);
  EXPECT_EQ(e.state[kSlot], 0) << "the body has blown apart";
  EXPECT_EQ(e.phase[heart], stage3HeartPhase::armGunFights);
  EXPECT_EQ(e.hitClass[arm], 1) << "shot-proof while its gun stands";
  kill(gun);
  step();
  EXPECT_EQ(e.phase[heart], stage3HeartPhase::armFights);
  step();
  EXPECT_EQ(e.hitClass[arm], 2);
  EXPECT_EQ(e.hitClass[heart], 1);
  step(100);
  kill(arm);
  step();
  EXPECT_EQ(e.phase[heart], stage3HeartPhase::lastStand);
  EXPECT_EQ(e.hitClass[heart], 10);
  expectHeldAtFull(heart);
  int most = 0;
  for (int f = 0; f < 300; ++f) {
    step();
    most = std::max(most, liveBullets());
  }
  EXPECT_GT(most, 200) << "its double ring fans";

  expectStageEndsAfterItsFall(heart);
}

}  // namespace
