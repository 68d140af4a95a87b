/*
 * Flies a heavy fighter through a start delay while it drops beside the field, a slide-in toward a
 * point past the centre line above the ship, a shadowing phase that tracks the ship and fires fans
 * from two wing-tip muzzles, and a climb that fires single shots until it is above the field. Each
 * frame, acts turns it toward the ship, runs the current phase's eases and firing, then moves it
 * by its velocity. launchInterceptor starts the same fighter from a given point with no delay, a
 * higher score and a group of its own.
 */
#include "enemies/interceptor.h"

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

constexpr int kBesideField = 512, kCrossPast = 100, kKeepAbove = 256;
// Each step of the map byte's high nibble delays the start by 30 timer ticks (byte 0x35 waits 90),
// and it falls at kDelayFallSpeed while it waits.
constexpr int kDelayStep = 30, kDelayFallSpeed = 2048;

enum Phase { kDelay, kSlideIn, kShadow, kClimb };
constexpr int kSlideInFrames = 30, kShadowFrames = 480;
constexpr int kCycle = 128;
// Two muzzles on the wing tips; each fires a narrow fan of five.
constexpr int kMuzzleOut = tableUnits(128), kMuzzleAngle = 180;
constexpr int kFanEvery = 8, kFanBurst = 32, kFanStep = 8, kFanSpeed = 48, kFanKind = bulletKind::diamond;
constexpr int kClimbEvery = 16, kClimbSpeed = 32, kClimbKind = bulletKind::small;
constexpr int kClimbToY = -640 * kPixel, kGoneAbove = 64;

// The tuning of its moves: sliding in beside the ship, shadowing it, and
// climbing away over it.
constexpr Ease kSlideInX{2048, 64}, kSlideInY{128, 8}, kShadowX{2048, 16}, kShadowY{1024, 16};
constexpr Ease kClimbX{4096, 2}, kClimbY{1024, 16};
constexpr EnemyStart kStart{.hp = 800,
                            .halfWidth = 64,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 20000,
                            .dropCount = 1,
                            .heading = 256,
                            .deathSound = se::kBom3};
constexpr int kLaunchedScore = 100000;

int sideOf(int x) { return sign(x); }

void setUp(int slot, int) {
  const int side = sideOf(e.x[slot]);
  const int p = e.spawnParam[slot];
  startRoot(slot, kStart);
  // The anchor lies 100 pixels past the centre on the far side; it is held in pixels and scaled to
  // position units in kSlideIn.
  e.x[slot] = kBesideField * kPixel * side;
  e.anchorX[slot] = -kCrossPast * side;
  e.anchorY[slot] = kKeepAbove;
  e.timer[slot] = (p / 16) * kDelayStep;
  e.vy[slot] = kDelayFallSpeed;
}

// Takes the ship's height less above, in pixels, clamps it between 0 and 400, and returns it in
// position units.
int heightOverShip(int ship, int above) { return clamp(player.y[ship] / kPixel - above, 400, 0) * kPixel; }

void fireFromMuzzles(int slot, int offsetStep, int count, int speed, int kind) {
  for (int side = -1; side <= 1; side += 2) {
    const FieldPoint muzzle = pointFrom(slot, kMuzzleOut, e.heading[slot] + side * kMuzzleAngle);
    // k runs from -count/2 to count/2: count 5 gives offsets -2..2 times offsetStep (with
    // kFanStep, -16..16), and count 1 gives one bullet along the heading.
    for (int k = -(count / 2); k <= count / 2; ++k)
      fireFrom(muzzle, e.heading[slot] + k * offsetStep, speed, kind, 0, true);
  }
}

void acts(int slot, int ship) {
  // Turning runs before the delay check, so it keeps facing the ship even while it waits.
  turnToward(slot, aimAtShip(slot, ship));
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (waitingToStart(slot)) {
    moveByVelocity(slot);
    return;
  }
  const int shipX = player.x[ship];
  switch (e.phase[slot]) {
    case kSlideIn:
      easeTowardX(slot, e.anchorX[slot] * kPixel, kSlideInX);
      easeTowardY(slot, heightOverShip(ship, 160), kSlideInY);
      if (phaseTimeUp(slot, kSlideInFrames)) startPhase(slot, kShadow);
      break;
    case kShadow: {
      // It keeps a little to the side of the ship it came from.
      easeTowardX(slot, shipX + 128 * sideOf(-e.x[slot]), kShadowX);
      easeTowardY(slot, heightOverShip(ship, e.anchorY[slot]), kShadowY);
      const int ft = stepFireTimer(slot, kCycle);
      // Of the timer values only 0, 8, 16 and 24 pass, each firing a fan of ten bullets across
      // both muzzles.
      if (ft % kFanEvery == 0 && ft < kFanBurst) {
        playShot(1);
        fireFromMuzzles(slot, kFanStep, 5, kFanSpeed, kFanKind);
      }
      if (phaseTimeUp(slot, kShadowFrames)) startPhase(slot, kClimb);
      break;
    }
    default: {
      easeTowardX(slot, shipX, kClimbX);
      easeTowardY(slot, kClimbToY, kClimbY);
      const int ft = stepFireTimer(slot, kCycle);
      if (ft % kClimbEvery == 0) {
        playShot(3);
        fireFromMuzzles(slot, 0, 1, kClimbSpeed, kClimbKind);
      }
      break;
    }
  }
  moveByVelocity(slot);
  // Only the climb phase can leave, and it takes its group along once it is 64 pixels above the
  // field's top.
  if (e.phase[slot] == kClimb && e.y[slot] < (fieldMinY - kGoneAbove) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) {
  e.alpha[slot] = 16;
  fallDeath(slot, 40);
}

constexpr Programme kInterceptor{setUp, acts, falls};

}  // namespace

void launchInterceptor(int slot, int x, int y) {
  if (!isEnemySlot(slot)) return;
  applyStart(slot, kStart);
  // Set after applyStart, so the launched score replaces the 20000 in kStart.
  e.score[slot] = kLaunchedScore;
  e.state[slot] = objectState::active;
  // Once out of its bay it is a fighter of its own: it neither frees nor
  // takes down the ship that launched it.
  e.groupId[slot] = newGroupSerial();
  e.parent[slot] = slot;
  e.x[slot] = x;
  e.y[slot] = y;
  e.anchorX[slot] = -kCrossPast * sideOf(x);
  e.anchorY[slot] = kKeepAbove;
  e.timer[slot] = 0;
  e.phase[slot] = kDelay;
}

void registerInterceptor() { registerProgramme(enemyType::interceptor, kInterceptor); }
