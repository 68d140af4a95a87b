/*
 * Runs every AirFighter entry of the root catalogue through one programme. Each frame, act counts
 * the timer, may aim at the ship and lets the current phase steer the velocity: enter, then work
 * with volleys, then leave. Only after that does it add the velocity to the position. Each phase
 * step resets the timer when it moves on, and die runs the entry's own death sequence.
 */
#include "enemies/air_fighters.h"

#include <cstdlib>

#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/catalogue_parts.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"
#include "enemies/root_catalogue.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kStartY = -0x20000;  // 128 pixels above the top edge
constexpr int kEnterLimit = 120;   // frames to reach the working height at most
constexpr int kSettleDistance = 8 * 1024;
constexpr int kDampDistance = 16 * 1024;
constexpr int kWeaveOffset = 96 * 1024, kWeavePeriod = 128, kWeaveDip = 48, kHeightPeriod = 160;
constexpr int kEdgeMargin = 128;
constexpr int kSwoopSpeed = 2048, kSwoopAccel = 32;
constexpr int kBobAmount = 16, kBobPeriod = 64;
constexpr int kLeaveUpY = -320 * 1024, kLeaveDownY = 800 * 1024;
constexpr int kFacingDown = 512;
constexpr int kAnimationTick = 4;

void setUp(int slot, int) {
  const RootEntry& entry = rootEntryOf(slot);
  e.y[slot] = kStartY;
  setUpRoot(slot, entry);
  e.dirX[slot] = e.x[slot] > 0 ? -1 : 1;  // toward the centre line
  e.drawAngle[slot] = kFacingDown;
}

// Phase 0: drop to the working height, keeping its column.
void enter(int slot, const Movement& m) {
  const int target = m.holdY * kPixel;
  easeTowardX(slot, e.x[slot], 16, 8);
  easeTowardY(slot, target, 4096, 128);
  // Halving vy near the target brakes the fall. The entry ends once the fighter is within
  // kSettleDistance or after kEnterLimit frames, whichever comes first.
  if (std::abs(e.y[slot] - target) < kDampDistance) e.vy[slot] /= 2;
  if (std::abs(e.y[slot] - target) < kSettleDistance || e.timer[slot] > kEnterLimit) {
    e.phase[slot] = 1;
    e.timer[slot] = 0;
  }
}

// Phase 1: the family's working movement.
void work(int slot, int ship, const Movement& m) {
  const int t = e.timer[slot];
  switch (m.motion) {
    case Motion::Weave: {
      // The side flips every 128 frames and the dip every 160. At t = 200, 200/128 and 200/160 are
      // both odd, so the fighter makes for the ship's x minus kWeaveOffset at holdY + 48.
      const int side = (t / kWeavePeriod) % 2 == 0 ? 1 : -1;
      const int dip = (t / kHeightPeriod) % 2 == 0 ? 0 : kWeaveDip;
      easeTowardX(slot, player.x[ship] + side * kWeaveOffset, 1536, 32);
      easeTowardY(slot, (m.holdY + dip) * kPixel, 1024, 16);
      edgeTurn(slot, kEdgeMargin);
      break;
    }
    case Motion::Swoop:
      // A swoop tracks the ship's x and gains 32 vy a frame up to 2048, with no height target, so
      // it keeps falling until its hold time ends.
      easeTowardX(slot, player.x[ship], kSwoopSpeed, kSwoopAccel);
      if (e.vy[slot] < kSwoopSpeed) e.vy[slot] += kSwoopAccel;
      break;
    default: {
      // Switches between holdY + 16 and holdY - 16 every 64 frames.
      const int bob = (t / kBobPeriod) % 2 == 0 ? kBobAmount : -kBobAmount;
      easeTowardX(slot, player.x[ship], 256, 8);
      easeTowardY(slot, (m.holdY + bob) * kPixel, 512, 16);
      edgeTurn(slot, kEdgeMargin);
      break;
    }
  }
  // holdFrames counts from the end of the entry, because enter reset the timer.
  if (t > m.holdFrames) {
    e.phase[slot] = 2;
    e.timer[slot] = 0;
  }
}

// Phase 2: away up or down, freed once off the field.
void leave(int slot, const Movement& m) {
  easeTowardX(slot, e.x[slot], 16, 8);
  if (m.leaveDown)
    easeTowardY(slot, kLeaveDownY, 3072, 64);
  else
    easeTowardY(slot, kLeaveUpY, 2048, 64);
}

void act(int slot, int ship) {
  const RootEntry& entry = rootEntryOf(slot);
  e.timer[slot] += 1;
  if (entry.facesShip) {
    e.heading[slot] = aimAtShip(slot, ship);
    e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  }
  exposeWhenStripped(slot, hitClass::harmful);
  switch (e.phase[slot]) {
    case 0: enter(slot, entry.movement); break;
    case 1:
      work(slot, ship, entry.movement);
      fireVolleys(slot, entry.volleys, ship);
      break;
    default: leave(slot, entry.movement); break;
  }
  // Velocity is applied after the phase step, so a phase change already shapes this frame's move.
  e.x[slot] += e.vx[slot];
  e.y[slot] += e.vy[slot];
  animate(slot, kAnimationTick);
  if (e.frame[slot] >= entry.frames) e.frame[slot] = 0;
  // A fighter in phase 0 is never freed here, so one that starts above the field is not dropped
  // before it arrives.
  if (e.phase[slot] > 0 && beyondField(slot, true)) {
    e.state[slot] = objectState::free;
    freeGroup(slot);
  }
}

void die(int slot, int) {
  sprinkleDeathSparks(slot);
  runDeath(slot, rootEntryOf(slot).death);
}

constexpr Programme kAirFighter{setUp, act, die};

}  // namespace

void registerAirFighters() {
  for (const RootEntry& r : rootCatalogue())
    if (r.family == Family::AirFighter) registerProgramme(r.type, kAirFighter);
}
