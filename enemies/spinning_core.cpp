#include "enemies/spinning_core.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

// Its pods' spin speed (angle units a frame, times kSpinDivisor) and the way it changes (1 or -1).
int32_t& spinSpeed(int slot) { return e.work1[slot]; }
int32_t& spinChange(int slot) { return e.work2[slot]; }
// 1 once the shell fights on alone (it then holds the screen).
int32_t& shellFights(int slot) { return e.work3[slot]; }

constexpr int kPods = 3, kShellIndex = 0;
constexpr int kHoldX = 128, kHoldY = 240;

enum Phase { kTalk, kSpin, kSettle, kRecall, kRelease };
// Its talk keys: as it arrives, one each at the frames of kTalkAt while its
// pods go out, and kSettleTalks from kSettleTalkFirst one every
// kSettleTalkEvery frames as it settles.
constexpr int kArrivalTalk = 24;
constexpr int kTalkAt[] = {60, 120, 180}, kPodTalks[] = {25, 26, 27};
constexpr int kSpinStartAngle = 768, kSpinFrom = 300, kSpinUntil = 2100, kReverseEvery = 600;
constexpr int kSpinDivisor = 6, kSpinLimit = 1024, kSettleStep = 12, kSettleTo = 12;
constexpr int kSettleFrames = 300, kSettleTalkFirst = 28, kSettleTalks = 4, kSettleTalkEvery = 60;
constexpr int kFreedAfter = 5;

// Pod phases, read by the core.
enum PodPhase { kPodOut, kPodArm, kPodCircle, kPodIn, kPodDocked };

// The tuning of its moves: settling and returning to the centre, then the
// shell dropping in, trailing the ship and climbing away.
constexpr Ease kCentreEase{1024, 512}, kShellDrop{1024, 64}, kShellTrailX{512, 8}, kShellTrailY{256, 16};
constexpr Ease kShellLeave{2048, 32};
constexpr EnemyStart kStart{.hp = 10000,
                            .halfWidth = 32,
                            .halfHeight = 32,
                            .hitClass = hitClass::untouchable,
                            .score = 0,
                            .dropCount = 0,
                            .deathSound = se::kBom4};

void holdPlace(int slot) {
  e.x[slot] = clamp(e.x[slot], kHoldX * kPixel, -kHoldX * kPixel);
  e.y[slot] = kHoldY * kPixel;
  e.vx[slot] = e.vy[slot] = 0;
}

void setUp(int slot, int) {
  startRoot(slot, kStart);
  holdPlace(slot);
  holdCamera();
  talk(kTalkFromLeft, kArrivalTalk);
  for (int i = 0; i < kPods; ++i) spawnChild(+1, slot, t::corePod, i, 0);
}

// Every pod has reached `phase`, or is gone: a pod shot down does not hold
// the event up.
bool podsReached(int slot, int phase) {
  for (int i = 0; i < kPods; ++i)
    if (!partFallen(slot, i) && !partReachedPhase(slot, i, phase)) return false;
  return true;
}

void acts(int slot, int) {
  holdHp(slot);  // nothing hurts it
  const int t = e.timer[slot];
  switch (e.phase[slot]) {
    case kTalk:
      holdPlace(slot);
      for (int k = 0; k < 3; ++k)
        if (t == kTalkAt[k]) talk(kTalkFromLeft, kPodTalks[k]);
      ++e.timer[slot];
      if (podsReached(slot, kPodCircle)) {
        startPhase(slot, kSpin);
        e.started[slot] = kSpinStartAngle;
        spinSpeed(slot) = 0;
        spinChange(slot) = 1;
        e.timer[slot] = kSpinFrom;
      }
      return;
    case kSpin:
      holdPlace(slot);
      e.started[slot] = normAngle(e.started[slot] + spinSpeed(slot) / kSpinDivisor);
      spinSpeed(slot) = clamp(spinSpeed(slot) + spinChange(slot), kSpinLimit, -kSpinLimit);
      if (t % kReverseEvery == 0) spinChange(slot) = -spinChange(slot);
      if (++e.timer[slot] > kSpinUntil) startPhase(slot, kSettle);
      return;
    case kSettle:
      easeToward(slot, 0, 160 * kPixel, kCentreEase);
      e.started[slot] = normAngle(e.started[slot] + spinSpeed(slot) / kSpinDivisor);
      spinSpeed(slot) += kSettleStep * sign(kSettleTo - spinSpeed(slot));
      for (int k = 0; k < kSettleTalks; ++k)
        if (t == kSettleTalkEvery * (k + 1)) talk(kTalkFromLeft, kSettleTalkFirst + k);
      if (phaseTimeUp(slot, kSettleFrames)) {
        startPhase(slot, kRecall);
        warnOfLargeEnemy();
      }
      break;
    case kRecall:
      easeToward(slot, 0, 120 * kPixel, kCentreEase);
      ++e.timer[slot];
      if (podsReached(slot, kPodDocked)) {
        startPhase(slot, kRelease);
        const int shell = spawnChild(+1, slot, t::coreShell, kShellIndex, 0);
        // The shell fights on alone after the core has gone.
        if (isEnemySlot(shell) && shell != slot) {
          e.groupId[shell] = newGroupSerial();
          e.parent[shell] = shell;
          shellFights(slot) = 1;
        }
      }
      break;
    default:
      e.vx[slot] = e.vy[slot] = 0;
      if (phaseTimeUp(slot, kFreedAfter)) {
        // The shell holds the screen from here; without one the camera moves on.
        if (shellFights(slot) == 0) releaseCamera();
        leaveWithGroup(slot);
        return;
      }
      break;
  }
  moveByVelocity(slot);
}

// It cannot be destroyed; should anything kill it, it simply goes, and the
// camera moves on.
void falls(int slot, int) {
  releaseCamera();
  leaveWithGroup(slot);
}

// ---- The pods (132): they fly out to circle the core at its angle, a third
// of a turn apart, fire while it spins, and fly home when it settles. --------

// The pods are out and armed only after the core's three lines of talk.
constexpr int kOrbit = 96, kOutFrames = 120, kArmFrames = 90, kInFrames = 60;
constexpr int kStreamEvery = 6, kStreamSpeed = 20, kStreamKind = bulletKind::shuriken;
constexpr int kFanCycle = 128, kFanSpeed = 24, kFanKind = bulletKind::pellet, kFanHold = 96;

void circle(int slot, int radius) {
  const int core = parentOf(slot);
  const int a = normAngle(e.started[core] + 341 * e.partIndex[slot]);
  const FieldPoint at = pointFrom(core, tableUnits(radius), a);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
  e.heading[slot] = a;
  e.drawAngle[slot] = normAngle(a - 256);
}

void podActs(int slot, int ship) {
  const int core = parentOf(slot);
  const int t = ++e.timer[slot];
  switch (e.phase[slot]) {
    case kPodOut:
      holdHp(slot);
      circle(slot, kOrbit * t / kOutFrames);
      if (t >= kOutFrames) startPhase(slot, kPodArm);
      return;
    case kPodArm:
      holdHp(slot);
      circle(slot, kOrbit);
      if (t >= kArmFrames) {
        startPhase(slot, kPodCircle);
        e.hitClass[slot] = hitClass::harmful;
      }
      return;
    case kPodCircle: {
      circle(slot, kOrbit);
      if (e.phase[core] >= kRecall) {
        startPhase(slot, kPodIn);
        e.hitClass[slot] = hitClass::untouchable;
        return;
      }
      if (e.phase[core] != kSpin) return;
      // A stream out along its arm draws a spiral as the core spins.
      if (t % kStreamEvery == 0) fireFrom(pointFrom(slot, 0, 0), e.heading[slot], kStreamSpeed, kStreamKind, 0, true);
      if (stepFireTimer(slot, kFanCycle) != 0 || shipWithin(slot, kFanHold, ship)) return;
      playShot(1);
      const int aim = aimAtShip(slot, ship);
      for (int k = -1; k <= 1; ++k) fireFrom({e.x[slot], e.y[slot]}, aim + 32 * k, kFanSpeed, kFanKind, 0, true);
      return;
    }
    case kPodIn:
      holdHp(slot);
      circle(slot, kOrbit - kOrbit * t / kInFrames);
      if (t >= kInFrames) startPhase(slot, kPodDocked);
      return;
    default:
      holdHp(slot);
      circle(slot, 0);
      e.alpha[slot] = 0;
      return;
  }
}

// ---- The shell (133) and its gun (134): let go by the core, the shell
// drops into place, holds the screen and fights until it falls or its time
// is up. ---------------------------------------------------------------------

enum ShellPhase { kDrop, kFight, kGo };
constexpr int kDropFrames = 90, kFightFrames = 1800, kFightY = 120;
constexpr int kRingCycle = 160, kBareRingCycle = 80, kRingCount = 24, kRingSpeed = 16, kRingKind = bulletKind::needle;
constexpr int kShellGoneAbove = 128;

void shellSetUp(int slot, int) {
  spawnChild(+1, slot, t::coreShellGun, 0, 0);
  activate(slot);
}

void shellActs(int slot, int ship) {
  switch (e.phase[slot]) {
    case kDrop:
      holdHp(slot);
      easeTowardY(slot, kFightY * kPixel, kShellDrop);
      if (phaseTimeUp(slot, kDropFrames)) startPhase(slot, kFight);
      break;
    case kFight: {
      easeTowardX(slot, player.x[ship], kShellTrailX);
      easeTowardY(slot, kFightY * kPixel, kShellTrailY);
      edgeTurn(slot, 160);
      const bool bare = partFallen(slot, 0);
      if (bare && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
      const int ft = stepFireTimer(slot, bare ? kBareRingCycle : kRingCycle);
      if (ft == 0) {
        playShot(2);
        const int turn = (e.timer[slot] / 8) % 64;
        for (int i = 0; i < kRingCount; ++i)
          fireFrom({e.x[slot], e.y[slot]}, turn + 1024 * i / kRingCount, kRingSpeed, kRingKind, 0, true);
      }
      if (phaseTimeUp(slot, kFightFrames)) startPhase(slot, kGo);
      break;
    }
    default: easeTowardY(slot, -(kShellGoneAbove + 64) * kPixel, kShellLeave); break;
  }
  moveByVelocity(slot);
  if (e.phase[slot] == kGo && e.y[slot] < (fieldMinY - kShellGoneAbove) * kPixel) {
    leaveWithGroup(slot);
    releaseCamera();
  }
}

void shellFalls(int slot, int) {
  releaseCamera();
  partExplosionDeath(slot);
}

// The gun hangs under the shell, turns after the ship and sprays short
// aimed bursts, spread by the fixed shuffle.
constexpr int kGunBelow = 56, kGunArmsAfter = 90, kGunCycle = 64, kGunEvery = 4, kGunBurst = 24;
constexpr int kGunSpeed = 28, kGunKind = bulletKind::arrow, kGunSpread = 6;

void shellGunActs(int slot, int ship) {
  followParent(slot, 0, kGunBelow * kPixel);
  turnToward(slot, aimAtShip(slot, ship));
  turnToward(slot, aimAtShip(slot, ship));
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (++e.timer[slot] == kGunArmsAfter) e.hitClass[slot] = hitClass::harmful;
  if (e.hitClass[slot] == hitClass::untouchable) return;
  const int ft = stepFireTimer(slot, kGunCycle);
  if (ft % kGunEvery != 0 || ft >= kGunBurst) return;
  playShot(5);
  const int spread = kGunSpread * (shuffle16(ft / kGunEvery) - 8);
  fireFrom({e.x[slot], e.y[slot]}, e.heading[slot] + spread, kGunSpeed, kGunKind, 0, true);
}

void partFalls(int slot, int) { airPartDeath(slot, false); }

constexpr Programme kSpinningCore{setUp, acts, falls};

constexpr EnemyStart piece(int hp, int halfWidth, int halfHeight, int hitClass, int score, int drops) {
  return {.hp = hp,
          .halfWidth = halfWidth,
          .halfHeight = halfHeight,
          .hitClass = hitClass,
          .score = score,
          .dropCount = drops,
          .heading = 256,
          .drawAngle = 0,
          .deathSound = se::kBom3};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::corePod, piece(4000, 28, 28, hitClass::untouchable, 70000, 4), kSingle, {nullptr, podActs, partFalls, kGoes}},
    // The shell is on its own once let go.
    {t::coreShell, piece(7000, 64, 64, hitClass::untouchable, 20000, 16), kSingle, {shellSetUp, shellActs, shellFalls}},
    {t::coreShellGun,
     piece(6000, 64, 48, hitClass::untouchable, 10000, 8),
     kSingle,
     {nullptr, shellGunActs, partFalls, kGoes}},
};

}  // namespace

void registerSpinningCore() {
  registerProgramme(t::spinningCore, kSpinningCore);
  registerParts(kPartRows);
}
