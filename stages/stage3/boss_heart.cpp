// Boss 261: the halberd's heart, what is left when its hull falls. It rises
// out of the wreck, growing to full size, and hangs over the ship on an
// arm (262) that swings beneath it like a pendulum with a gun at its end
// (263). They are taken apart from the bottom up: the gun, whose fall
// sets the arm swinging faster and streaming bullets along its length;
// then the arm, whose fall sends the heart dashing about the screen and
// opens it; then, after a short while, the heart fights with its mirrored
// whorls and double ring fans. Its explosion ends the stage.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/bosses/boss_volleys.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "stages/stage3/boss.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"

namespace {

using namespace stage3;

const EnemyView& e = enemies;

constexpr int kFullScale = 0x10000;

// ---- 261: the heart ---------------------------------------------------------------------

constexpr int kDeathTalk = 22;
constexpr int kDeathTalkAt = 200, kWreckAt = 230, kWreckIndex = 1;

constexpr int kStartScale = 20000, kGrowth = 256;
constexpr int kRiseFrames = 300;
constexpr int kRiseY = 180 * kPixel;
constexpr int kEdgeMargin = 160;
constexpr int kReach = 100;  // the heart and the arm under it stay in view
// It swings 128 pixels to either side of the ship between two heights.
constexpr Weave kWeave{.offset = 128,
                       .period = 256,
                       .highY = 114,
                       .lowY = 160,
                       .heightPeriod = 160,
                       .x = {4096, 128},
                       .y = {2048, 64},
                       .edgeMargin = kEdgeMargin,
                       .reach = kReach};
constexpr int kHopEvery = 32, kDashAccel = 1024;
constexpr int kPairEvery = 4, kFanEvery = 128, kHeldAtStart = 60;

constexpr int kArm = 0, kArmGun = 0;

void heartCreated(int slot, int, int) { e.scale[slot] = kStartScale; }

void heartSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::arm, kArm, 0);
}

// Every 32 frames a new anchor picked from where it is and the run's
// frame: it dashes about the screen.
void dash(int slot, int ship, int heightStep, int maxSpeed) {
  if (e.timer[slot] % kHopEvery == 0) {
    const int a = shuffle16(e.y[slot] / 2000 + runFrame);
    const int b = shuffle16(e.x[slot] / 2000 + runFrame);
    e.anchorY[slot] = (heightStep * a + 64) * kPixel;
    e.anchorX[slot] = xInView((b - 8) * 24 * kPixel, player.x[ship], kReach);
  }
  easeToward(slot, e.anchorX[slot], e.anchorY[slot], {maxSpeed, kDashAccel});
  edgeTurn(slot, kEdgeMargin);
}

bool armGunDying(int slot) {
  return partPresent(slot, kArm) && partInState(partSlot(slot, kArm), kArmGun, objectState::dying);
}

void heartActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case stage3HeartPhase::rise:
      e.scale[slot] = e.scale[slot] + kGrowth < kFullScale ? e.scale[slot] + kGrowth : kFullScale;
      easeTowardX(slot, 0, kFormRiseX);
      easeTowardY(slot, kRiseY, kFormRiseY);
      if (e.timer[slot] >= kRiseFrames) e.phase[slot] = stage3HeartPhase::armGunFights;
      break;
    case stage3HeartPhase::armGunFights:
      weaveBesideShip(slot, ship, kWeave);
      if (armGunDying(slot)) e.phase[slot] = stage3HeartPhase::armFights;
      break;
    case stage3HeartPhase::armFights:
      dash(slot, ship, 6, 8192);
      if (partInState(slot, kArm, objectState::dying)) {
        e.hitClass[slot] = hitClass::harmful;
        e.phase[slot] = stage3HeartPhase::lastStand;
      }
      break;
    default:
      dash(slot, ship, 8, 2048);
      e.fireTimer[slot] += 1;
      if (e.fireTimer[slot] % kPairEvery == 0) mirroredPair(e.x[slot], e.y[slot], e.fireTimer[slot]);
      if (e.fireTimer[slot] % kFanEvery == 0) {
        playSe(se::shot(4));
        doubleRingFan(e.x[slot], e.y[slot], ship);
      }
      if (e.timer[slot] < kHeldAtStart) holdHp(slot);
      break;
  }
  moveByVelocity(slot);
  if (phaseAtStart != stage3HeartPhase::rise) keepInView(slot, player.x[ship], kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void heartDying(int slot, int) {
  const int t = e.deathTimer[slot] + 1;  // the frame bossExplosion is about to count
  if (t == kDeathTalkAt) talk(kTalkFromLeft, kDeathTalk);
  if (t == kWreckAt) spawnChild(1, slot, stage3Part::wreck, kWreckIndex, 0);
  bossExplosion(slot);
}

// ---- 262: the arm ------------------------------------------------------------------------

constexpr int kArmLength = 72 * 8;  // table units from the heart's centre to the arm's
constexpr int kSwing = 48, kSwingRate = 4, kWildSwingRate = 9;
constexpr int kStreamEvery = 10, kStreamSoundEvery = 60, kArmTip = 60;

void armSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::armGun, kArmGun, 0);
}

// Hangs below the heart at the heart's scale and swings by up to 48 units.
void hangOnHeart(int slot, int rate) {
  const int heart = parentOf(slot);
  e.scale[slot] = e.scale[heart];
  e.started[slot] = normAngle(e.started[slot] + rate);
  hangTurn(slot) = kSwing * sin128[e.started[slot]] / 128;
  const int r = static_cast<int>(static_cast<long long>(kArmLength) * e.scale[heart] / kFullScale);
  hangFromParent(slot, normAngle(e.heading[heart]), 1, 0, 0, 0, r);
}

void armActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int heart = parentOf(slot);
  hangOnHeart(slot, phaseAtStart == 0 ? kSwingRate : kWildSwingRate);
  if (e.phase[heart] == stage3HeartPhase::rise) holdHp(slot);
  if (phaseAtStart == 0) {
    // Shot-proof while its gun stands.
    if (partFallen(slot, kArmGun)) {
      e.hitClass[slot] = hitClass::shootable;
      e.phase[slot] = 1;
    }
  } else {
    const int f = stepFireTimer(slot, kStreamSoundEvery);
    if (f == 0) playSe(se::shot(5));
    if (f % kStreamEvery == 0 && !shipOver(slot, ship)) {
      const int h = e.heading[slot];
      fireBullet(h, e.x[slot] + kArmTip * 8 * cos128[h], e.y[slot] + kArmTip * 8 * sin128[h], 28, bulletKind::large, 0,
                 false);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 263: the arm's gun ----------------------------------------------------------------

constexpr int kGunOut = 56 * 8;
constexpr int kGunCycle = 160, kRingAt = 80, kRing = 20;

void armGunActive(int slot, int ship) {
  const int arm = parentOf(slot);
  const int heart = parentOf(arm);
  const int h = e.heading[arm];
  const int r = static_cast<int>(static_cast<long long>(kGunOut) * e.scale[arm] / kFullScale);
  e.scale[slot] = e.scale[arm];
  e.x[slot] = e.x[arm] + r * cos128[h];
  e.y[slot] = e.y[arm] + r * sin128[h];
  const int aim = aimAtShip(slot, ship);
  turnToward(slot, aim);
  turnToward(slot, aim);
  turnToward(slot, aim);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (e.phase[heart] == stage3HeartPhase::rise) {
    holdHp(slot);
    return;
  }
  const int f = stepFireTimer(slot, kGunCycle);
  if (shipOver(slot, ship)) return;
  if (f == 0 || f == 10 || f == 20) {
    playSe(se::shot(1));
    for (int k = -1; k <= 1; ++k)
      fireBullet(normAngle(aim + 32 * k), e.x[slot], e.y[slot], 36, bulletKind::small, 0, false);
  }
  if (f == kRingAt) {
    playSe(se::shot(2));
    for (int i = 0; i < kRing; ++i)
      fireBullet(normAngle(aim + 1024 * i / kRing), e.x[slot], e.y[slot], 18, bulletKind::rice, 0, false);
  }
}

// ---- The rows ---------------------------------------------------------------------------

using namespace stage3Part;
constexpr int kShotProof = hitClass::untouchable, kHarmful = hitClass::harmful;

// The arm's gun has 600 hit points and scores little: it is worth its
// while as the key to the arm, as the arm is to the heart. Its box is as
// wide as the arm's end, so that it can be hit while the arm swings.
constexpr PartType kHeartParts[] = {
    // It rises out of the wreck on its own: it does not go with the body
    // it came from, whose group it keeps.
    {heart, secondFormStart(4500), kSingle, {heartSetUp, heartActive, heartDying}, heartCreated},
    bossPart(arm, 2800, 64, 48, kShotProof, 10000, kSingle, armSetUp, armActive),
    bossPart(armGun, 600, 32, 32, kHarmful, 100, kSingle, nullptr, armGunActive),
};

}  // namespace

void registerBossStage3Heart() { registerParts(kHeartParts); }
