/*
 * Runs the screen-holding carrier boss as a phase machine over its timer. setUp places it below
 * the screen, spawns two hulls and the core cover, and shows the warning banner. act steps the
 * phases, makes the body shootable once the core cover is dying, and rides the camera layer. The
 * camera is stopped as the carrier passes the top line. It is released when the carrier is freed
 * below the field or while it dies. die spawns the rising wreck on the first death frame and
 * starts a talk at frame 120.
 */
#include "enemies/armoured_carrier.h"

#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/armoured_carrier_parts.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kHitPoints = 2000;
constexpr int kStartY = 0x98000;  // 608 pixels: below the screen
constexpr int kDeathSound = se::kBom4;
constexpr int kArrivalTalk = 8, kWreckTalk = 9;
constexpr BannerCards kArrivalCards{5, 6};  // its warning cards (picture rows of the stage)
constexpr int kWreckTalkAt = 120;
constexpr int kCoreCoverSearchOffset = 16;
constexpr int kWreckMargin = 128, kWreckBurstFrames = 90;

// Phases: wait below the screen, drive up past the top, drop back to the
// holding line, pause, attack, drive away.
enum Phase { kWaitBelow, kDriveUp, kSettle, kPause, kAttack, kLeave };
constexpr int kWaitFrames = 180;
constexpr int kTalkFrame = 120;
constexpr int kTopLine = 0x10000;  // past 64 pixels from the top the camera stops
constexpr int kDriveUpTarget = -0x20000, kDriveUpSpeed = 0x1800, kDriveUpAccel = 256;
constexpr int kHoldLine = 0x20000, kSettleSpeed = 0x800, kSettleAccel = 16, kSettleNear = 0x4000;
constexpr int kPauseFrames = 180;
constexpr int kSideSpeed = 16, kSideAccel = 8;  // easing toward its own x: a stand-still
constexpr int kLeaveTarget = 0x100000, kLeaveSpeed = 0x1000, kLeaveAccel = 16, kLeaveMargin = 128;

// The attack grows in three steps over 3000 frames.
constexpr int kAttackFrames = 3000;
constexpr int kAttackCycle = 65535;
constexpr int kRingsFrom = 300, kRingEvery = 160, kRingStep = 32, kRingKind = bulletKind::needle, kRingSpeed = 16;
constexpr int kFansFrom = 1200, kFanEvery = 32, kFanStep = 64, kFanKind = bulletKind::arrow, kFanSpeed = 24;
constexpr int kBurstsFrom = 2100, kBurstEvery = 128;
// The shell burst: fans of five aimed from 32 points on a circle round the
// carrier, each point's fan faster than the last.
constexpr int kBurstPoints = 32, kBurstPointStep = 64, kBurstRadius = 640;  // table units: 80 pixels
constexpr int kBurstFan = 5, kBurstFanStep = 80, kBurstBaseSpeed = 24, kBurstKinds = bulletKind::kStraightKinds;

constexpr EnemyStart kStart{.hp = kHitPoints,
                            .halfWidth = 64,
                            .halfHeight = 80,
                            .hitClass = hitClass::untouchable,
                            .score = 20000,
                            .dropCount = 5,
                            .dropBonus = 1,
                            .drawLayer = drawLayer::raised,
                            .deathSound = kDeathSound};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  spawnChild(+1, slot, kCarrierHullType, 0, 0);
  spawnChild(+1, slot, kCarrierHullType, 1, 0);
  spawnChild(+1, slot, kCoreCoverType, kCoreCoverPart, kCoreCoverSearchOffset);
  showArrivalBanner(kArrivalCards);
}

void fireRing(int slot) {
  // 1024 / 32 = 32 needles, one every 32 angle units round the whole circle.
  for (int k = 0; k < 1024 / kRingStep; ++k)
    fireBullet(normAngle(k * kRingStep), e.x[slot], e.y[slot], kRingSpeed, kRingKind, 0, true);
}

void fireFan(int slot, int ship) {
  const int aim = aimAtShipFrom(e.x[slot], e.y[slot], ship);
  // Three arrows: one on the aim and one 64 units to either side of it.
  for (int k = -1; k <= 1; ++k)
    fireBullet(normAngle(aim + k * kFanStep), e.x[slot], e.y[slot], kFanSpeed, kFanKind, 0, false);
}

void fireShellBurst(int slot, int ship) {
  for (int k = 0; k < kBurstPoints; ++k) {
    const int at = normAngle(k * kBurstPointStep);
    const int x = e.x[slot] + kBurstRadius * cos128[at];
    const int y = e.y[slot] + kBurstRadius * sin128[at];
    const int aim = aimAtShipFrom(x, y, ship);
    // Each point fires five bullets, f running from -2 to 2, so they are 80 units apart. Point k's
    // fan flies at speed 2k + 24, from 24 up to 86, and its kind is k mod kBurstKinds.
    for (int f = -(kBurstFan / 2); f <= kBurstFan / 2; ++f)
      fireBullet(normAngle(aim + f * kBurstFanStep), x, y, 2 * k + kBurstBaseSpeed, k % kBurstKinds, 0, true);
  }
}

// stepFireTimer runs first, so the three checks see this frame's tick. Past 2100 frames all three
// patterns fire together whenever the tick is a multiple of 640, the least common multiple of 160,
// 32 and 128.
void attack(int slot, int ship) {
  stepFireTimer(slot, kAttackCycle);
  const int t = e.timer[slot];
  const int ft = e.fireTimer[slot];
  if (t > kRingsFrom && ft % kRingEvery == 0) fireRing(slot);
  if (t > kFansFrom && ft % kFanEvery == 0) fireFan(slot, ship);
  if (t > kBurstsFrom && ft % kBurstEvery == 0) {
    playSe(se::shot(3));
    fireShellBurst(slot, ship);
  }
  // The carrier holds still through the whole attack.
  e.vx[slot] = e.vy[slot] = 0;
  if (t >= kAttackFrames) startPhase(slot, kLeave);
}

// Returns true when the carrier has left and is freed.
bool runPhase(int slot, int ship) {
  // The timer is counted before the switch, so the checks below see this frame's count.
  const int t = ++e.timer[slot];
  switch (e.phase[slot]) {
    case kWaitBelow:
      if (t >= kWaitFrames) startPhase(slot, kDriveUp);
      return false;
    case kDriveUp:
      easeTowardX(slot, e.x[slot], kSideSpeed, kSideAccel);
      // The drive-up target lies above the screen, but the phase switches to settling once y
      // passes kTopLine. The carrier therefore overshoots the holding line and then drops back to
      // it.
      easeTowardY(slot, kDriveUpTarget, kDriveUpSpeed, kDriveUpAccel);
      // The arrival talk starts only on frame 120 exactly.
      if (t == kTalkFrame) talk(kTalkFromLeft, kArrivalTalk);
      if (e.y[slot] < kTopLine) {
        startPhase(slot, kSettle);
        // The camera is held from the moment the carrier passes the top line.
        holdCamera();
      }
      return false;
    case kSettle:
      easeTowardY(slot, kHoldLine, kSettleSpeed, kSettleAccel);
      if (std::abs(e.y[slot] - kHoldLine) < kSettleNear) startPhase(slot, kPause);
      return false;
    case kPause:
      e.vx[slot] = e.vy[slot] = 0;
      if (t >= kPauseFrames) startPhase(slot, kAttack);
      return false;
    case kAttack: attack(slot, ship); return false;
    case kLeave:
      easeTowardX(slot, e.x[slot], kSideSpeed, kSideAccel);
      easeTowardY(slot, kLeaveTarget, kLeaveSpeed, kLeaveAccel);
      // This is the only place the carrier is freed, once it is 128 pixels below the field's
      // bottom; returning true stops act from touching the freed slot.
      if (e.y[slot] > (fieldMaxY + kLeaveMargin) * kPixel) {
        e.state[slot] = objectState::free;
        freeGroup(slot);
        releaseCamera();
        return true;
      }
      return false;
    default: return false;
  }
}

void act(int slot, int ship) {
  if (runPhase(slot, ship)) return;
  // The core lies open once its cover is going down.
  if (partInState(slot, kCoreCoverPart, objectState::dying)) e.hitClass[slot] = hitClass::shootable;
  rideCameraLayer(slot);
}

void die(int slot, int) {
  sprinkleDeathSparks(slot);
  e.frame[slot] = 1;
  // The exact deathTimer checks make the wreck spawn and the talk happen once each.
  if (e.deathTimer[slot] == 1) spawnChild(+1, slot, kCarrierWreckType, 0, 0);
  if (e.deathTimer[slot] == kWreckTalkAt) talk(kTalkFromLeft, kWreckTalk);
  groundWreckDeath(slot, kWreckMargin, kWreckBurstFrames);
  // This is called on every death frame, so the camera is released even when the carrier dies
  // before it leaves.
  releaseCamera();
}

constexpr Programme kArmouredCarrier{setUp, act, die};

}  // namespace

void registerArmouredCarrier() {
  registerProgramme(kCarrierType, kArmouredCarrier);
  registerArmouredCarrierParts();
}
