// Boss 232: the stage-2 boss. It waits above the screen while the banners
// run, closes in on the ship, then walks after it, turning to face it,
// while its arms and the core cover's guns do the shooting. Once the core
// cover falls it can be shot, and fires a slow shell along its heading.
// The body rides the shuttling map. Its fall leaves the second form.
#include "stages/stage2/boss.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kArrivalTalk = 10, kDeathTalk = 11;
constexpr BannerCards kArrivalCards{7, 8};  // its warning cards (picture rows of the stage)

constexpr int kStartY = -256 * kPixel;
constexpr int kEntryFrames = 240, kBannerFrame = 60;
constexpr int kApproachFrames = 180, kCloseInFrames = 180;
constexpr int kHoverY = 128 * kPixel;

// The body and the mounts of its arms stay in view (120 pixels each side).
constexpr int kReach = 120;

constexpr int kSecondFormAt = 1, kDeathTalkAt = 30, kBlowApartFrames = 90;

// The fight's fire: the body itself joins in later and later.
constexpr int kFireWrap = 65535;
constexpr int kRingEvery = 256, kRingAfter = 1200;
constexpr int kStarEvery = 192, kStarAfter = 2100;
constexpr int kInwardEvery = 128, kInwardAfter = 3600, kInwardRadius = 60;
constexpr int kShellEvery = 144;

int shipX(int ship) { return player.x[ship]; }

void setUp(int slot, int) {
  setUpBoss(slot);
  e.y[slot] = kStartY;
  spawnChild(-1, slot, stage2Part::arm, stage2Slot::leftArm, 0);
  spawnChild(-1, slot, stage2Part::arm, stage2Slot::rightArm, 0);
  spawnChild(1, slot, stage2Part::coreCover, stage2Slot::coreCover, 10);
  spawnChild(-1, slot, stage2Part::legFrame, stage2Slot::legFrame, -4);
  talk(kTalkFromLeft, kArrivalTalk);
}

void entry(int slot) {
  if (e.timer[slot] == kBannerFrame) {
    showArrivalBanner(kArrivalCards);
  }
  if (e.timer[slot] >= kEntryFrames) e.phase[slot] = stage2Phase::approach;
}

void approach(int slot, int ship) {
  easeTowardX(slot, stage2BossTargetX(shipX(ship), shipX(ship)), kBossApproachX);
  easeTowardY(slot, kHoverY, kBossApproachY);
  if (e.timer[slot] >= kApproachFrames) e.phase[slot] = stage2Phase::closeIn;
}

void closeIn(int slot, int ship) {
  easeToward(slot, stage2BossTargetX(shipX(ship), shipX(ship)), kHoverY, kBossCloseIn);
  if (e.timer[slot] >= kCloseInFrames) e.phase[slot] = stage2Phase::fight;
}

void fireRing(int slot, int count, int kind, int speed) {
  for (int i = 0; i < count; ++i) fireBullet(1024 * i / count, e.x[slot], e.y[slot], speed, kind, 0, false);
}

void fight(int slot, int ship) {
  const int t = e.timer[slot];
  turnToward(slot, aimAtShip(slot, ship));
  if (t % 32 == 0) {
    e.anchorX[slot] = stage2BossTargetX(shipX(ship), shipX(ship));
    e.anchorY[slot] = (shuffle16(t / 13) * 10 + 64) * kPixel;
  }
  easeToward(slot, e.anchorX[slot], e.anchorY[slot], kBossHop);

  const int f = stepFireTimer(slot, kFireWrap);
  if (f % kRingEvery == 0 && t > kRingAfter) {
    playSe(se::shot(1));
    fireRing(slot, 32, bulletKind::round, 16);
  }
  if (f % kStarEvery == 0 && t > kStarAfter) {
    playSe(se::shot(2));
    fireRing(slot, 8, bulletKind::aimedShower, 32);
  }
  if (f % kInwardEvery == 0 && t > kInwardAfter) {
    // Eight bullets close in from a circle around the body before they
    // cross it and fly out on the far side.
    playSe(se::shot(4));
    for (int i = 0; i < 8; ++i) {
      const int a = 128 * i;
      fireBullet(normAngle(a + 512), e.x[slot] + kInwardRadius * 8 * cos128[a],
                 e.y[slot] + kInwardRadius * 8 * sin128[a], 48, bulletKind::sprinkler, 0, false);
    }
  }
  if (f % kShellEvery == 0 && e.hitClass[slot] == hitClass::shootable) {
    playSe(se::shot(6));
    fireBullet(e.heading[slot], e.x[slot], e.y[slot], 8, bulletKind::wiggleStream, 0, false);
  }
}

void active(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case stage2Phase::entry: entry(slot); break;
    case stage2Phase::approach: approach(slot, ship); break;
    case stage2Phase::closeIn: closeIn(slot, ship); break;
    default: fight(slot, ship); break;
  }
  // Without its core cover the body lies open to shots.
  if (partInState(slot, stage2Slot::coreCover, objectState::dying) && e.hitClass[slot] != hitClass::shootable)
    e.hitClass[slot] = hitClass::shootable;
  rideCameraLayer(slot);
  if (phaseAtStart != stage2Phase::entry) keepInView(slot, shipX(ship), kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void dying(int slot, int) {
  e.frame[slot] = 1;
  const int t = e.deathTimer[slot] + 1;  // the frame blowApartDeath is about to count
  if (t == kSecondFormAt) spawnChild(1, slot, stage2Part::secondForm, 0, 0);
  if (t == kDeathTalkAt) talk(kTalkFromLeft, kDeathTalk);
  blowApartDeath(slot, kBlowApartFrames);
}

constexpr Programme kBody{setUp, active, dying};

}  // namespace

int stage2BossTargetX(int wantedX, int shipX) { return xInView(wantedX, shipX, kReach); }

void registerBossStage2() {
  registerProgramme(stage2Part::body, kBody);
  registerBossStage2Arms();
  registerBossStage2Legs();
  registerBossStage2SecondForm();
}
