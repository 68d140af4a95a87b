// Boss 242: what is left of the stage-2 boss once its walking body falls.
// It hangs over the ship on the lower body (243) that carries its gun (244).
// The three are taken apart from the bottom up: the gun first, which opens
// the lower body, whose fall opens the form itself. Its explosion ends the
// stage.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "stages/stage2/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kDeathTalk = 12;
constexpr int kDeathTalkAt = 200, kWreckAt = 230;

constexpr int kRiseFrames = 300;
constexpr int kRiseY = 180 * kPixel;
constexpr int kEdgeMargin = 160;
constexpr int kReach = 96;  // the form and the lower body under it stay in view
// It swings 128 pixels to either side of the ship between two heights: lower
// while its lower body fights, higher once that is gone.
constexpr Weave kLowWeave{.offset = 128,
                          .period = 256,
                          .highY = 144,
                          .lowY = 192,
                          .heightPeriod = 160,
                          .x = {4096, 128},
                          .y = {2048, 64},
                          .edgeMargin = kEdgeMargin,
                          .reach = kReach};
constexpr Weave kHighWeave{.offset = 128,
                           .period = 256,
                           .highY = 128,
                           .lowY = 160,
                           .heightPeriod = 160,
                           .x = {4096, 128},
                           .y = {2048, 64},
                           .edgeMargin = kEdgeMargin,
                           .reach = kReach};
constexpr int kSwirlEvery = 224, kSwirlRadius = 60, kHeldAtStart = 60;

constexpr int kLowerBody = 0, kLowerGun = 0;

// ---- 242: the second form -----------------------------------------------------------------

void formSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage2Part::lowerBody, kLowerBody, 0);
}

// Sixteen bullets from a circle around the form, each flying off at a slant:
// a swirl.
void fireSwirl(int slot) {
  playSe(se::shot(6));
  for (int i = 0; i < 16; ++i) {
    const int a = 64 * i;
    fireBullet(normAngle(a + 320), e.x[slot] + kSwirlRadius * 8 * cos128[a], e.y[slot] + kSwirlRadius * 8 * sin128[a],
               40, bulletKind::sprinkler, 0, true);
  }
}

void formActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case stage2FormPhase::rise:
      easeTowardX(slot, 0, kFormRiseX);
      easeTowardY(slot, kRiseY, kFormRiseY);
      if (e.timer[slot] >= kRiseFrames) e.phase[slot] = stage2FormPhase::lowerBodyFights;
      break;
    case stage2FormPhase::lowerBodyFights: weaveBesideShip(slot, ship, kLowWeave); break;
    default:
      weaveBesideShip(slot, ship, kHighWeave);
      stepFireTimer(slot, kSwirlEvery);
      if (e.fireTimer[slot] == 0) fireSwirl(slot);
      if (e.timer[slot] < kHeldAtStart) holdHp(slot);
      break;
  }
  // The lower body's fall lays the form open and starts its last stand.
  if (partInState(slot, kLowerBody, objectState::dying) && e.hitClass[slot] == hitClass::untouchable) {
    e.hitClass[slot] = hitClass::shootable;
    e.phase[slot] = stage2FormPhase::lastStand;
  }
  moveByVelocity(slot);
  if (phaseAtStart != stage2FormPhase::rise) keepInView(slot, player.x[ship], kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void formDying(int slot, int) {
  const int t = e.deathTimer[slot] + 1;  // the frame bossExplosion is about to count
  if (t == kDeathTalkAt) talk(kTalkFromLeft, kDeathTalk);
  if (t == kWreckAt) spawnChild(1, slot, stage2Part::wreck, 0, 0);
  bossExplosion(slot);
}

// ---- 243: the lower body ------------------------------------------------------------------------

constexpr int kLowerWait = 180, kLowerEvery = 48;

void lowerBodySetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage2Part::lowerGun, kLowerGun, 0);
}

void lowerBodyActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  followParent(slot, 0, 0);
  if (phaseAtStart == 0 && e.timer[slot] >= kLowerWait) e.phase[slot] = 1;
  if (e.hitClass[slot] == hitClass::shootable) {
    e.fireTimer[slot] += 1;
    if (e.fireTimer[slot] % kLowerEvery == 0) {
      playSe(se::shot(1));
      fireBullet(576, e.x[slot], e.y[slot], 32, bulletKind::aimedShower, 0, true);
      fireBullet(960, e.x[slot], e.y[slot], 32, bulletKind::aimedShower, 0, true);
    }
  }
  if (partInState(slot, kLowerGun, objectState::dying) && e.hitClass[slot] == hitClass::untouchable)
    e.hitClass[slot] = hitClass::shootable;
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 244: the lower body's gun ----------------------------------------------------------------

constexpr int kGunBelow = 52 * kPixel, kGunWait = 180;
constexpr int kShellEvery = 96, kStarEvery = 256, kStarRadius = 60;

void lowerGunActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  followParent(slot, 0, kGunBelow);
  if (phaseAtStart == 0) {
    if (e.timer[slot] >= kGunWait) {
      e.phase[slot] = 1;
      e.hitClass[slot] = hitClass::harmful;
    }
  } else {
    const int f = stepFireTimer(slot, 512);
    if (f % kShellEvery == 0) {
      playSe(se::shot(2));
      fireBullet(aimAtShip(slot, ship), e.x[slot], e.y[slot], 8, bulletKind::wiggleStream, 0, true);
    }
    if (f % kStarEvery == 0) {
      playSe(se::shot(4));
      for (int i = 0; i < 8; ++i) {
        const int a = 128 * i;
        fireBullet(normAngle(288 + a), e.x[slot] + kStarRadius * 8 * cos128[a], e.y[slot] + kStarRadius * 8 * sin128[a],
                   8, bulletKind::wiggleStream, 0, true);
      }
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- The rows ----------------------------------------------------------------------------------

using namespace stage2Part;
constexpr int kShotProof = hitClass::untouchable;

constexpr PartType kSecondFormParts[] = {
    // It rises out of the wreck on its own: it does not go with the body
    // it came from, whose group it keeps.
    {secondForm, secondFormStart(5000), kSingle, {formSetUp, formActive, formDying}},
    bossPart(lowerBody, 4000, 64, 48, kShotProof, 10000, kSingle, lowerBodySetUp, lowerBodyActive),
    bossPart(lowerGun, 4000, 64, 48, kShotProof, 10000, kSingle, nullptr, lowerGunActive),
};

}  // namespace

void registerBossStage2SecondForm() { registerParts(kSecondFormParts); }
