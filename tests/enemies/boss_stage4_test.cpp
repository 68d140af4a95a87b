// The stage-4 boss: its outer works, the phase ends of the body and what
// ends them, the clear at the end of the turret phase (bullets vanish,
// homing missiles burst), the inner works unfolding one by one and opening
// one after another, the second form appearing with the dying body's group
// and taken apart from the bottom up, and the boss kept in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/scene_flow.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/emitters.h"
#include "enemies/programme_steps.h"
#include "stages/stage4/boss.h"
#include "tests/enemies/boss_fixture.h"
#include "world/game_state.h"

namespace {

const EnemyView& e = enemies;

class Stage4Boss : public BossFixture {
 protected:
  void SetUp() override {
    BossFixture::SetUp();
    enterBoss(stage4Part::body);
  }

  // The body into its turret phase, its plate shot down.
  static void downToTurrets() {
    stepUntilPhase(kSlot, stage4Phase::shielded, 600);
    kill(part(kSlot, stage4Slot::shield));
    step();
  }
  // The body through its withdrawal, its turrets shot down.
  static void throughTheOuterWorks() {
    downToTurrets();
    kill(part(kSlot, stage4Slot::leftTurret));
    kill(part(kSlot, stage4Slot::rightTurret));
    step();
  }
};

TEST_F(Stage4Boss, BuildsItsOuterWorksAndWaitsAboveTheScreen) {
  EXPECT_EQ(stageState, kStageRunning) << "the camera runs on until the banners";
  EXPECT_EQ(e.hp[kSlot], 8000);
  EXPECT_EQ(e.hitClass[kSlot], 1);
  EXPECT_LT(e.y[kSlot], 0);
  EXPECT_EQ(e.type[part(kSlot, stage4Slot::shield)], 271);
  for (int side : {0, 1}) {
    const int turret = part(kSlot, stage4Slot::leftTurret + side);
    ASSERT_EQ(e.type[turret], 272);
    EXPECT_EQ(e.mirror[turret], side);
    const int barrel = part(turret, 0);
    ASSERT_EQ(e.type[barrel], 274) << "the barrel is the turret's type + 2";
    EXPECT_EQ(e.type[part(barrel, 0)], 275) << "the muzzle is the barrel's type + 1";
  }
  for (int i = 0; i < stage4Slot::pods; ++i) EXPECT_EQ(e.type[part(kSlot, stage4Slot::firstPod + i)], 273) << i;
}

TEST_F(Stage4Boss, ArrivesStopsTheCameraAndNeedsItsPlateThenBothTurretsDown) {
  using namespace stage4Phase;
  // Phases of n frames end when their timer passes n: 61 frames of entry
  // (two of them stepped in the set-up), 301 of arrival, 61 of closing in.
  EXPECT_EQ(stepUntilPhase(kSlot, arrival, 100), 59);
  step(240);
  EXPECT_EQ(stageState, kStageRunning);
  step();
  EXPECT_EQ(stageState, kStageHeld) << "the camera stops with the banners, at the arrival's frame 240";
  EXPECT_EQ(stepUntilPhase(kSlot, shielded, 200), 60 + 61);
  EXPECT_GT(e.y[kSlot], px(64)) << "down on the screen";

  step(1500);
  EXPECT_EQ(e.phase[kSlot], shielded) << "no timer ends the plate's phase";
  EXPECT_GT(liveBullets(), 0);
  e.hp[kSlot] = 10;
  kill(part(kSlot, stage4Slot::shield));
  step();
  EXPECT_EQ(e.phase[kSlot], turrets);
  EXPECT_EQ(e.hp[kSlot], 8000) << "refilled as the phase ends";

  kill(part(kSlot, stage4Slot::leftTurret));
  step(300);
  EXPECT_EQ(e.phase[kSlot], turrets) << "one turret still stands";
  kill(part(kSlot, stage4Slot::rightTurret));
  step();
  EXPECT_EQ(e.phase[kSlot], withdraw);
  EXPECT_EQ(e.hitClass[kSlot], 1);
}

TEST_F(Stage4Boss, TurretsRideTheirRailsInOnceThePlateIsGone) {
  const int left = part(kSlot, stage4Slot::leftTurret), right = part(kSlot, stage4Slot::rightTurret);
  stepUntilPhase(kSlot, stage4Phase::shielded, 600);
  for (int f = 0; f < 300; ++f) {
    step();
    ASSERT_EQ(e.x[right] - e.x[kSlot], px(104)) << f;
    ASSERT_EQ(e.x[kSlot] - e.x[left], px(104)) << f;
  }
  kill(part(kSlot, stage4Slot::shield));
  step();  // the turrets see the plate fall
  // They take turns of four seconds standing in front, the left first,
  // sliding down and in under the pods' ring (two pixels a frame).
  const auto out = [&](int t) { return t == left ? e.x[kSlot] - e.x[t] : e.x[t] - e.x[kSlot]; };
  const auto below = [&](int t) { return e.y[t] - e.y[kSlot]; };
  step(50);
  EXPECT_EQ(out(left), px(8));
  EXPECT_EQ(below(left), px(104));
  EXPECT_EQ(out(right), px(104));
  EXPECT_EQ(below(right), px(20));
  step(240);
  EXPECT_EQ(out(left), px(104)) << "the right one's turn";
  EXPECT_EQ(out(right), px(8));
  EXPECT_EQ(below(right), px(104));
  // With one down the other stays in front.
  kill(right);
  step(480);
  EXPECT_EQ(out(left), px(8));
  EXPECT_EQ(below(left), px(104));
}

TEST_F(Stage4Boss, ThrowingOffTheOuterWorksClearsTheScreenInOneFrame) {
  downToTurrets();
  kill(part(kSlot, stage4Slot::leftTurret));
  step(10);
  // Bullets in each state, and homing missiles in each state.
  clearPool(bulletPool);
  fireBullet(256, 0, px(200), 16, bulletKind::small, 0, true);   // flying
  fireBullet(256, 0, px(220), 16, bulletKind::small, 30, true);  // waiting
  fireBullet(256, 0, px(240), 16, bulletKind::small, 0, true);
  int already = -1;
  for (int s = 0; s < kBulletCapacity; ++s)
    if (bullets.state[s] != 0) already = s;
  bullets.state[already] = bulletState::vanishing;
  bullets.frame[already] = 4;
  const int missiles[] = {300, 301, 302};
  for (int m : missiles) {
    e.type[m] = enemyType::homingMissile;
    e.x[m] = 0;
    e.y[m] = px(300);
    e.frame[m] = 2;
    e.frameTick[m] = 1;
  }
  e.state[300] = objectState::setUp;
  e.state[301] = objectState::active;
  e.state[302] = objectState::active;
  e.deathTimer[302] = 0;
  const int pod = part(kSlot, stage4Slot::firstPod);
  ASSERT_EQ(e.state[pod], objectState::active);

  // The turrets' guns fire this frame too: only the bullets fired after
  // the clear may fly on.
  const int before = e.partList(kSlot, stage4Slot::spire);
  kill(part(kSlot, stage4Slot::rightTurret));
  // The enemy loop runs the body before its parts (their slots lie above it).
  if (Behaviour b = behaviourFor(e.type[kSlot])) b(kSlot, 0);
  ASSERT_EQ(e.phase[kSlot], stage4Phase::withdraw);
  for (int s = 0; s < kBulletCapacity; ++s) {
    if (bullets.state[s] == 0) continue;
    EXPECT_EQ(bullets.state[s], bulletState::vanishing) << s;
    EXPECT_EQ(bullets.frame[s], s == already ? 4 : 0) << s;
  }
  for (int m : missiles) {
    EXPECT_EQ(e.state[m], objectState::dying) << m;
    EXPECT_EQ(e.frame[m], 0) << m;
    EXPECT_EQ(e.frameTick[m], 0) << m;
    EXPECT_EQ(e.deathTimer[m], 0) << m;
  }
  EXPECT_EQ(e.state[pod], objectState::dying) << "the pods left go without their points";
  EXPECT_EQ(e.score[pod], 0);
  EXPECT_NE(e.partList(kSlot, stage4Slot::spire), before);
  struct Case {
    int index, type;
  } const inner[] = {{stage4Slot::spire, 279}, {stage4Slot::gantry, 281}, {stage4Slot::core, 284}};
  for (const Case& c : inner) EXPECT_EQ(e.type[part(kSlot, c.index)], c.type) << c.index;
}

TEST_F(Stage4Boss, ComesBackDownWaitingForEachInnerPartToUnfold) {
  using namespace stage4Phase;
  throughTheOuterWorks();
  ASSERT_EQ(e.phase[kSlot], withdraw);
  const int core = part(kSlot, stage4Slot::core), gantry = part(kSlot, stage4Slot::gantry),
            spire = part(kSlot, stage4Slot::spire);
  step(480);
  EXPECT_EQ(e.phase[kSlot], withdraw) << "481 frames";
  EXPECT_LT(e.y[kSlot], 0) << "withdrawn above the screen";
  EXPECT_EQ(e.alpha[core], 0) << "stowed, unseen";
  step();
  EXPECT_EQ(e.phase[kSlot], coreDown);
  EXPECT_EQ(e.phase[gantry], 0);
  stepUntilPhase(kSlot, gantryDown, 600);
  EXPECT_GE(e.phase[core], stage4Ready::core);
  EXPECT_EQ(e.phase[spire], 0) << "each part waits for its step";
  EXPECT_NEAR(e.y[kSlot], px(128), px(24));
  stepUntilPhase(kSlot, spireUp, 600);
  EXPECT_GE(e.phase[gantry], stage4Ready::gantry);
  stepUntilPhase(kSlot, returns, 600);
  EXPECT_GE(e.phase[spire], stage4Ready::spire);
  EXPECT_NEAR(e.y[kSlot], px(320), px(24));
  EXPECT_EQ(stepUntilPhase(kSlot, innerWorks, 400), 181);
  EXPECT_EQ(e.hitClass[kSlot], 1) << "still shut";
  for (int p : {core, gantry, spire}) EXPECT_EQ(e.alpha[p], 255);
}

// The talk lines the boss asks for, with the body's phase and phase timer
// at the time.
struct Talk {
  int key, phase, timer;
  bool operator==(const Talk&) const = default;
};
std::vector<Talk> talks;

TEST_F(Stage4Boss, TalksAsItArrivesWithdrawsAndUnfoldsItsInnerWorks) {
  talks.clear();
  talkWatch = [](int position, int key) {
    EXPECT_EQ(position, -128) << key;
    talks.push_back({key, e.phase[kSlot], e.timer[kSlot]});
  };
  stepUntilPhase(kSlot, stage4Phase::turrets, 600);
  kill(part(kSlot, stage4Slot::shield));
  kill(part(kSlot, stage4Slot::leftTurret));
  kill(part(kSlot, stage4Slot::rightTurret));
  stepUntilPhase(kSlot, stage4Phase::innerWorks, 4000);
  talkWatch = nullptr;
  using namespace stage4Phase;
  // The withdrawal's last line comes in its last frame; each inner part
  // speaks as it unlatches, in the frame the body reaches its step.
  const std::vector<Talk> expected = {{32, arrival, 60},   {33, arrival, 120}, {34, arrival, 180},  {35, withdraw, 20},
                                      {39, withdraw, 480}, {36, coreDown, 0},  {37, gantryDown, 0}, {38, spireUp, 0}};
  ASSERT_EQ(talks.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(talks[i].key, expected[i].key) << i;
    EXPECT_EQ(talks[i].phase, expected[i].phase) << i;
    EXPECT_EQ(talks[i].timer, expected[i].timer) << i;
  }
}

TEST_F(Stage4Boss, TheInnerWorksOpenOneAfterAnotherAndTheSpireOpensTheHull) {
  using namespace stage4Phase;
  throughTheOuterWorks();
  stepUntilPhase(kSlot, innerWorks, 3000);
  ASSERT_EQ(e.phase[kSlot], innerWorks);
  const int gantry = part(kSlot, stage4Slot::gantry), spire = part(kSlot, stage4Slot::spire),
            core = part(kSlot, stage4Slot::core);
  const int pod = part(gantry, 0), gun = part(gantry, 1), spireGun = part(spire, 0);
  step();
  EXPECT_EQ(e.hitClass[gun], 10) << "the gantry's gun opens first";
  EXPECT_EQ(e.hitClass[spireGun], 10) << "the spire's gun is open to shots";
  for (int p : {pod, gantry, spire, core}) EXPECT_EQ(e.hitClass[p], 1) << e.type[p];

  kill(gun);
  step();
  EXPECT_EQ(e.hitClass[pod], 10);
  EXPECT_EQ(e.hitClass[gantry], 1);
  kill(pod);
  step();
  EXPECT_EQ(e.hitClass[gantry], 10);
  EXPECT_EQ(e.hitClass[spire], 1);
  kill(gantry);
  step();
  EXPECT_EQ(e.hitClass[spire], 10);
  step(600);
  EXPECT_EQ(e.phase[kSlot], innerWorks);
  EXPECT_GT(liveBullets(), 0);

  kill(spire);
  step();
  EXPECT_EQ(e.phase[kSlot], lastStand);
  EXPECT_EQ(e.hitClass[kSlot], 10);
  EXPECT_EQ(e.state[core], objectState::dying) << "the core shuts down";
}

// The spire does not wait for the gantry longer than five seconds of the
// hull's fight, and what is left of the gantry goes down with it.
TEST_F(Stage4Boss, TheSpireOpensFiveSecondsIntoTheFightAndTakesTheGantryDown) {
  throughTheOuterWorks();
  stepUntilPhase(kSlot, stage4Phase::innerWorks, 3000);
  ASSERT_EQ(e.phase[kSlot], stage4Phase::innerWorks);
  const int gantry = part(kSlot, stage4Slot::gantry), spire = part(kSlot, stage4Slot::spire);
  const int pod = part(gantry, 0), gun = part(gantry, 1);
  step(290);
  EXPECT_EQ(e.hitClass[spire], 1);
  step(20);
  EXPECT_EQ(e.hitClass[spire], 10) << "open with the whole gantry still up";
  for (int p : {gantry, pod, gun}) EXPECT_EQ(e.state[p], objectState::active) << e.type[p];

  kill(spire);
  step(2);
  for (int p : {gantry, pod, gun}) EXPECT_EQ(e.state[p], objectState::dying) << e.type[p];
  EXPECT_EQ(e.phase[kSlot], stage4Phase::lastStand);
}

TEST_F(Stage4Boss, TheRoseSprayTurnsOnAfterHalfAMinuteOfTheInnerWorks) {
  throughTheOuterWorks();
  stepUntilPhase(kSlot, stage4Phase::innerWorks, 3000);
  // The rose's bullets wait 32 frames before they fly; no other gun of the
  // boss fires kind 1 with a delay.
  auto roseBullets = [] {
    int n = 0;
    for (int s = 0; s < kBulletCapacity; ++s)
      n += bullets.state[s] == bulletState::waiting && bullets.type[s] == 1 && bullets.timer[s] > 16;
    return n;
  };
  step(1790);
  clearPool(bulletPool);
  step(9);
  EXPECT_EQ(roseBullets(), 0);
  step(12);
  EXPECT_GT(roseBullets(), 0);
}

TEST_F(Stage4Boss, TheSecondFormRisesWithTheBodysGroupAndIsTakenApartFromTheBottomUp) {
  using namespace stage4FormPhase;
  throughTheOuterWorks();
  stepUntilPhase(kSlot, stage4Phase::innerWorks, 3000);
  kill(part(kSlot, stage4Slot::spire));
  step();
  ASSERT_EQ(e.phase[kSlot], stage4Phase::lastStand);
  step(100);
  const int x = e.x[kSlot], y = e.y[kSlot], group = e.groupId[kSlot];
  kill(kSlot);
  step();
  const int form = findType(stage4Part::secondForm);
  ASSERT_GE(form, 0);
  EXPECT_EQ(e.partList(kSlot, 0), form);
  EXPECT_EQ(e.groupId[form], group);
  EXPECT_EQ(e.x[form], x);
  EXPECT_EQ(e.y[form], y);
  EXPECT_EQ(e.scale[form], 20000);
  EXPECT_EQ(e.hp[form], 4000);
  step(2);
  const int wing = part(form, 0), fin = part(wing, 0);
  ASSERT_EQ(e.type[wing], 277);
  ASSERT_EQ(e.type[fin], 278);
  EXPECT_LT(e.scale[form], 0x10000);
  EXPECT_EQ(e.scale[wing], e.scale[form]) << "its parts grow with it";

  // It rises for 301 frames; it set itself up in the frame the body died.
  EXPECT_EQ(stepUntilPhase(form, finFights, 400), 301 - 2);
  EXPECT_EQ(e.scale[form], 0x10000);
  EXPECT_EQ(e.state[kSlot], 0) << "the hull has fallen";
  step();
  EXPECT_EQ(e.hitClass[fin], 10);
  EXPECT_EQ(e.hitClass[wing], 1);
  kill(fin);
  step();
  EXPECT_EQ(e.phase[form], wingFights);
  EXPECT_EQ(e.hitClass[wing], 10);
  EXPECT_EQ(e.hitClass[form], 1);
  kill(wing);
  step();
  EXPECT_EQ(e.phase[form], lastStand);
  EXPECT_EQ(e.hitClass[form], 10);
  expectHeldAtFull(form);
  step(300);
  EXPECT_GT(liveBullets(), 0);

  expectStageEndsAfterItsFall(form);
}

TEST_F(Stage4Boss, StaysInViewWhereverTheShipGoes) {
  for (int shipX : {-280, 280, 0}) {
    SetUp();
    player.x[0] = px(shipX);
    step(420);  // down on the screen
    throughTheOuterWorks();
    for (int f = 0; f < 3000; ++f) {
      step();
      if (e.phase[kSlot] == stage4Phase::withdraw) continue;
      const int centre = viewCentreX(player.x[0]);
      ASSERT_LE(std::abs(e.x[kSlot] - centre), px(200 - 132)) << shipX << " frame " << f;
    }
  }
}

}  // namespace
