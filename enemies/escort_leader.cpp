/*
 * Runs the escort leader and its hanging parts as programmes registered by enemy type. The
 * leader's set-up spawns two wings. Each wing spawns a sweeping gun and a gun arm, and the arm
 * spawns the bomb gun. Each frame every part hangs again from its carrier's heading and fires only
 * after its own ready delay. The leader itself only moves, through its enter, escort and leave
 * phases.
 */
#include "enemies/escort_leader.h"

#include <cstdlib>

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

// The way its stream sweeps (1 or -1).
int32_t& sweepStep(int slot) { return e.work1[slot]; }

constexpr int kStartY = -128 * kPixel;
constexpr int kWings = 2;

enum Phase { kEnter, kEscort, kLeave };
constexpr int kEnterFrames = 120, kEscortFrames = 720;
constexpr int kHoldY = 128 * kPixel, kLeaveY = -128 * kPixel, kLeaveMargin = 128;

// The tuning of its moves: it shadows the ship's column loosely as it comes
// in, escorts and leaves.
constexpr Ease kEnterY = kDropIn, kEscortX{64, 8}, kEscortY{512, 32}, kLeaveX{512, 8}, kLeaveEase{1600, 32};
constexpr EnemyStart kStart{.hp = 1200,
                            .halfWidth = 32,
                            .halfHeight = 64,
                            .hitClass = hitClass::untouchable,
                            .score = 5000,
                            .dropCount = 8,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  // The wings take part indices 0 and 1, in slots searched upward from the leader's own slot.
  for (int i = 0; i < kWings; ++i) spawnChild(+1, slot, t::escortWing, i, 0);
}

void acts(int slot, int ship) {
  // This is set every frame: the leader starts untouchable and turns harmful on the first frame
  // acts runs.
  e.hitClass[slot] = hitClass::harmful;
  const int shipX = player.x[ship];
  // Setting dirX here means each X easing step pushes toward the ship's side this frame, instead
  // of the side stored last frame.
  e.dirX[slot] = sign(shipX - e.x[slot]);
  switch (e.phase[slot]) {
    case kEnter:
      easeTowardX(slot, shipX, kHoldColumn);
      // kEnterY is kDropIn, so the leader drops fast toward kHoldY while kHoldColumn keeps its x
      // speed within 16.
      easeTowardY(slot, kHoldY, kEnterY);
      if (phaseTimeUp(slot, kEnterFrames)) startPhase(slot, kEscort);
      break;
    case kEscort:
      easeTowardX(slot, shipX, kEscortX);
      easeTowardY(slot, kHoldY, kEscortY);
      if (phaseTimeUp(slot, kEscortFrames)) startPhase(slot, kLeave);
      break;
    default:
      easeTowardX(slot, shipX, kLeaveX);
      easeTowardY(slot, kLeaveY, kLeaveEase);
      break;
  }
  moveByVelocity(slot);
  // Only the leave phase frees the group, once the leader is 128 pixels past fieldMinY.
  if (e.phase[slot] == kLeave && e.y[slot] < (fieldMinY - kLeaveMargin) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { partExplosionDeath(slot); }

// ---- The wings (98), their sweeping guns (99), gun arms (100) and bomb guns (101) ---------

// Hangs from its carrier by the row's radii; each part keeps its carrier's
// heading (hangTurn stays 0).
void hang(int slot, int a1, int r1, int a2, int r2) {
  // b is the carrier's heading and s is pairSide(slot), which multiplies both hang angles.
  hangFromParent(slot, normAngle(e.heading[parentOf(slot)]), pairSide(slot), a1, r1, a2, r2);
}

// Phase 0 of `frames`, then phase 1; true once in phase 1.
bool readyAfter(int slot, int frames) {
  if (e.phase[slot] != 0) return true;
  if (phaseTimeUp(slot, frames)) startPhase(slot, 1);
  return false;
}

void wingSetUp(int slot, int) {
  spawnChild(+1, slot, t::escortWingGun, 0, 0);
  spawnChild(+1, slot, t::escortGunArm, 1, 0);
  activate(slot);
}

void wingActs(int slot, int) {
  // Radii are in table units: 320 and 640 put the anchor 40 pixels out and the wing 80 pixels out.
  hang(slot, 128, 320, 448, 640);
  readyAfter(slot, 120);
}

constexpr int kSweepCycle = 256, kSweepEvery = 16, kSweepStep = 24, kSweepLimit = 128, kSweepHold = 128;

void sweepGunActs(int slot, int ship) {
  hang(slot, 0, 960, 0, 0);
  if (e.phase[slot] == 0) {
    if (phaseTimeUp(slot, 60)) {
      startPhase(slot, 1);
      // started is reused as the stream's angle offset from 256, and is reset here on arming.
      e.started[slot] = 0;
      sweepStep(slot) = pairSide(slot);
    }
    return;
  }
  const int ft = stepFireTimer(slot, kSweepCycle);
  // A shot comes on every 16th frame of the 256-frame cycle, and is skipped while shipWithin
  // reports the ship inside 128.
  if (ft % kSweepEvery != 0 || shipWithin(slot, kSweepHold, ship)) return;
  playShot(5);
  // The stream sweeps to and fro around straight down.
  e.started[slot] += kSweepStep * sweepStep(slot);
  // Traced: steps of 24 reach 144 on the sixth shot, which is past 128, so the sweep reverses and
  // the offsets span -144..144.
  if (std::abs(e.started[slot]) > kSweepLimit) sweepStep(slot) = -sweepStep(slot);
  fireFrom(pointFrom(slot, tableUnits(15), e.heading[slot]), 256 + e.started[slot], 16, bulletKind::small, 0, true);
}

void gunArmSetUp(int slot, int) {
  spawnChild(+1, slot, t::escortTail, 0, 0);
  activate(slot);
}

constexpr int kArmCycle = 128, kArmHold = 128, kArmMuzzle = tableUnits(60);

void gunArmActs(int slot, int ship) {
  hang(slot, 228, 700, 0, 0);
  if (!readyAfter(slot, 480)) return;
  if (stepFireTimer(slot, kArmCycle) != 0 || shipWithin(slot, kArmHold, ship)) return;
  playShot(5);
  const FieldPoint muzzle = pointFrom(slot, kArmMuzzle, e.heading[slot]);
  const int aim = aimFrom(muzzle, ship);
  // The four bullets share one aim at speeds 16, 20, 24 and 28, so they string out into a line.
  for (int k = 0; k < 4; ++k) fireFrom(muzzle, aim, 16 + 4 * k, bulletKind::rice, 0, true);
}

constexpr int kBombCycle = 128, kBombHold = 128, kBombOut = tableUnits(60), kBombSpeed = 48,
              kBombKind = bulletKind::burst;

void bombGunActs(int slot, int ship) {
  hang(slot, 208, 820, 0, 0);
  if (!readyAfter(slot, 60)) return;
  if (stepFireTimer(slot, kBombCycle) != 0 || shipWithin(slot, kBombHold, ship)) return;
  playShot(3);
  // The muzzle sits 64 angle units off the hang heading on the pair's side; the bomb flies at
  // angle 256, speed 48.
  fireFrom(pointFrom(slot, kBombOut, e.heading[slot] + 64 * pairSide(slot)), 256, kBombSpeed, kBombKind, 0, true);
}

void partFalls(int slot, int) { airPartDeath(slot, false); }

constexpr Programme kEscortLeader{setUp, acts, falls};

constexpr EnemyStart escortPart(int hp, int halfHeight, int score) {
  // Parts are harmful to touch, unlike the leader before its first frame.
  return {.hp = hp, .halfHeight = halfHeight, .hitClass = hitClass::harmful, .score = score, .deathSound = se::kBom2};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::escortWing, escortPart(500, 48, 80000), pairFrom(0), {wingSetUp, wingActs, partFalls, kGoes}},
    {t::escortWingGun, escortPart(200, 32, 20000), kParentsSide, {nullptr, sweepGunActs, partFalls, kGoes}},
    {t::escortGunArm, escortPart(400, 32, 50000), kParentsSide, {gunArmSetUp, gunArmActs, partFalls, kGoes}},
    {t::escortTail, escortPart(400, 32, 50000), kParentsSide, {nullptr, bombGunActs, partFalls, kGoes}},
};

}  // namespace

void registerEscortLeader() {
  registerProgramme(t::escortLeader, kEscortLeader);
  registerParts(kPartRows);
}
