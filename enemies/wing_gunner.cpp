/*
 * Runs one wing gunner through the four phases held in its phase field: while in kWait it steps
 * waitingToStart, then it drops in for 60 frames toward the ship's column, shadows the ship from
 * one flank for 480 frames firing fans from both wings, and finally dives down the ship's column
 * throwing rings until it passes below the field and leaves with its group. setUp places it above
 * the screen and takes its start delay from the spawn parameter, acts runs once a frame, and falls
 * plays a 40-frame fall death.
 */
#include "enemies/wing_gunner.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -128 * kPixel;

enum Phase { kWait, kDrop, kShadow, kDive };
constexpr int kDropFrames = 60, kShadowFrames = 480;
constexpr int kDropY = 128 * kPixel, kFlank = 128 * kPixel, kDiveY = 640 * kPixel, kGoneBelow = 128;
constexpr int kCycle = 64;
// Each wing sits kWingOut from the centre at the heading plus or minus kWingAngle; kFanHold and
// kRingHold are the distances at which shipWithin holds the fan and the ring.
constexpr int kWingOut = tableUnits(60), kWingAngle = 128, kFanStep = 48, kFanSpeed = 32, kFanHold = 64;
constexpr int kRing = 64, kRingStep = 16, kRingHold = 128;

// The tuning of its moves: it drops in, keeps beside the ship above it, and
// dives away.
constexpr Ease kFlankX{1024, 64}, kFlankY{2048, 64}, kDiveEase{2048, 64};
constexpr EnemyStart kStart{.hp = 300,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 5000,
                            .dropCount = 8,
                            .heading = kFacingDown,
                            .deathSound = se::kBom1};

void setUp(int slot, int) {
  const int p = e.spawnParam[slot];
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.timer[slot] = airStartDelayFromMapByte(p);
}

// Five bullets 48 units apart around its heading from each wing.
void fireWings(int slot) {
  playShot(3);
  const int h = e.heading[slot];
  for (int side = -1; side <= 1; side += 2) {
    // Side -1 and +1 give the two wings, at heading -128 and +128.
    const FieldPoint wing = pointFrom(slot, kWingOut, h + side * kWingAngle);
    for (int k = -2; k <= 2; ++k) fireFrom(wing, h + kFanStep * k, kFanSpeed, bulletKind::round, 0, true);
  }
}

// A ring of 64 laid out in sixteen waves, each a little faster.
void throwRing(int slot) {
  playShot(1);
  for (int i = 0; i < kRing; ++i)
    fireFrom({e.x[slot], e.y[slot]}, kRingStep * i, 16 + 2 * (i % 8), bulletKind::round, 4 * (i % 16), true);
}

void acts(int slot, int ship) {
  const int shipX = player.x[ship];
  switch (e.phase[slot]) {
    case kWait: waitingToStart(slot); break;
    case kDrop:
      easeTowardX(slot, shipX, kHoldColumn);
      easeTowardY(slot, kDropY, kDropIn);
      if (phaseTimeUp(slot, kDropFrames)) startPhase(slot, kShadow);
      break;
    case kShadow:
      // sign(x + 1) gives +1 at x 0, so a gunner on the centre line still takes a flank instead of
      // the ship's own column.
      easeTowardX(slot, shipX + kFlank * sign(e.x[slot] + 1), kFlankX);
      // The target height is 320 pixels above the ship.
      easeTowardY(slot, clamp(player.y[ship] - 320 * kPixel, 400 * kPixel, 64 * kPixel), kFlankY);
      if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kFanHold, ship)) fireWings(slot);
      if (phaseTimeUp(slot, kShadowFrames)) startPhase(slot, kDive);
      break;
    default:
      easeTowardX(slot, shipX, kHoldColumn);
      easeTowardY(slot, kDiveY, kDiveEase);
      if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kRingHold, ship)) throwRing(slot);
      break;
  }
  // Velocity is applied after the phase step in every phase, kWait included.
  moveByVelocity(slot);
  // Leaving is checked only in the dive, so a gunner low on the screen in an earlier phase stays.
  if (e.phase[slot] == kDive && e.y[slot] > (fieldMaxY + kGoneBelow) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { fallDeath(slot, 40); }

constexpr Programme kWingGunner{setUp, acts, falls};

}  // namespace

void registerWingGunner() { registerProgramme(t::wingGunner, kWingGunner); }
