/*
 * A light air fighter's programme: setUp parks it 128 pixels above the field with a start delay
 * read from its map byte, and acts runs it each frame through wait, drop, fight and climb, moving
 * phases with phaseTimeUp and startPhase. In every phase it first turns toward the ship and loops
 * a four-frame animation, and it moves by its velocity only after the phase has eased that
 * velocity. falls hands its death to fallDeath.
 */
#include "enemies/lancer.h"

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
constexpr int kFrames = 4, kFrameTicks = 4;

enum Phase { kWait, kDrop, kFight, kClimb };
constexpr int kDropFrames = 60, kFightFrames = 480;
constexpr int kDropY = 128 * kPixel, kFlank = 128 * kPixel, kClimbY = -640 * kPixel, kGoneAbove = 128;
constexpr int kCycle = 256, kEvery = 16, kBurst = 128, kHold = 64;
constexpr int kLance = tableUnits(60), kSpeed = 48, kKind = bulletKind::ring;

// The tuning of its moves: it drops in, keeps its side of the field above
// the ship, and climbs away.
constexpr Ease kFlankX{1024, 64}, kFlankY{2048, 64}, kClimbEase{2048, 64};
constexpr EnemyStart kStart{.hp = 50,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 3000,
                            .dropCount = 1,
                            .heading = kFacingDown,
                            .deathSound = se::kBom1};

void setUp(int slot, int) {
  const int p = e.spawnParam[slot];
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.timer[slot] = airStartDelayFromMapByte(p);
}

void acts(int slot, int ship) {
  turnToward(slot, aimAtShip(slot, ship));
  // The sprite angle is 256 angle units past the heading, so the drawing turns with the aim.
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  animate(slot, kFrameTicks);
  // animate advances the frame, and the wrap keeps it within the four sprite frames.
  if (e.frame[slot] >= kFrames) e.frame[slot] = 0;
  const int shipX = player.x[ship];
  switch (e.phase[slot]) {
    case kWait: waitingToStart(slot); break;
    case kDrop:
      easeTowardY(slot, kDropY, kDropIn);
      easeTowardX(slot, shipX, kHoldColumn);
      if (phaseTimeUp(slot, kDropFrames)) startPhase(slot, kFight);
      break;
    case kFight: {
      // It keeps to its side of the field, 320 pixels above the ship.
      easeTowardX(slot, sign(e.x[slot]) * kFlank, kFlankX);
      // The target height is clamped between 64 and 400 pixels: with the ship at 500 pixels it
      // aims for 180, but with the ship at 900 it stops at 400.
      easeTowardY(slot, clamp(player.y[ship] - 320 * kPixel, 400 * kPixel, 64 * kPixel), kFlankY);
      const int ft = stepFireTimer(slot, kCycle);
      // With the fire timer counting through 256, only 0, 16, …, 112 pass, so each cycle gives
      // eight ring shots and then 128 quiet frames, and none comes while shipWithin reports the
      // ship inside 64.
      if (ft % kEvery == 0 && ft < kBurst && !shipWithin(slot, kHold, ship)) {
        playShot(5);
        fireFrom(pointFrom(slot, kLance, e.heading[slot]), e.heading[slot], kSpeed, kKind, 0, true);
      }
      if (phaseTimeUp(slot, kFightFrames)) startPhase(slot, kClimb);
      break;
    }
    default:
      easeTowardY(slot, kClimbY, kClimbEase);
      easeTowardX(slot, shipX, kHoldColumn);
      break;
  }
  moveByVelocity(slot);
  // Only the climb phase checks this, so starting above the field never counts as leaving; it goes
  // once 128 pixels past fieldMinY.
  if (e.phase[slot] == kClimb && e.y[slot] < (fieldMinY - kGoneAbove) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { fallDeath(slot, 40); }

constexpr Programme kLancer{setUp, acts, falls};

}  // namespace

void registerLancer() { registerProgramme(t::lancer, kLancer); }
