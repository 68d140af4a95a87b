/*
 * Runs every large carrier of the root catalogue from its RootEntry: setUp places it above the top
 * edge, and act steps a timer and moves it through enter, hold and leave by phase number, adding
 * its velocity by hand each frame. While the entry takes the screen it sets stageState to a
 * holding value, and the end of the hold, leaving the field or dying each give it back. Entries
 * whose movement rides the ground get the ground emplacement programme instead.
 */
#include "enemies/large_air_carriers.h"

#include <algorithm>
#include <cstdlib>

#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/catalogue_parts.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"
#include "enemies/ground_emplacements.h"
#include "enemies/root_catalogue.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kMinStartHeight = 128;  // pixels above the top at least
constexpr int kStartGap = 64;         // pixels between the top edge and the carrier's lower end
constexpr int kEnterLimit = 300;
constexpr int kSettleDistance = 8 * 1024;
constexpr int kDampDistance = 16 * 1024;
constexpr int kBobAmount = 16, kBobPeriod = 128;
constexpr int kEdgeMargin = 160;
constexpr int kLeaveGap = 320;        // pixels above the top it climbs toward
constexpr int kFacingDown = 512;
constexpr int kHoldingScreen = 1;

// Both only move stageState between 0 and the holding value, so any other stage state is left
// alone.
void holdScreen() {
  if (stageState == 0) stageState = kHoldingScreen;
}
void releaseScreen() {
  if (stageState == kHoldingScreen) stageState = 0;
}

void setUp(int slot, int) {
  const RootEntry& entry = rootEntryOf(slot);
  // It starts at least 128 pixels up, higher for tall carriers: a halfHeight of 100 starts it at y
  // = −164 pixels.
  e.y[slot] = -(std::max(kMinStartHeight, entry.halfHeight + kStartGap)) * kPixel;
  setUpRoot(slot, entry);
  e.dirX[slot] = e.x[slot] > 0 ? -1 : 1;
  e.drawAngle[slot] = kFacingDown;
  if (entry.takesScreen) holdScreen();
}

void nextPhase(int slot) {
  e.phase[slot] += 1;
  e.timer[slot] = 0;
}

void enter(int slot, const Movement& m) {
  const int target = m.holdY * kPixel;
  easeTowardX(slot, e.x[slot], 16, 8);
  easeTowardY(slot, target, 2048, 64);
  // Within 16×1024 units of the hold height the vertical speed is halved each frame; within
  // 8×1024, or after 300 frames whatever its height, it moves on to holding.
  if (std::abs(e.y[slot] - target) < kDampDistance) e.vy[slot] /= 2;
  if (std::abs(e.y[slot] - target) < kSettleDistance || e.timer[slot] > kEnterLimit) nextPhase(slot);
}

// Drifts after the ship and bobs at its height while its guns work.
void hold(int slot, int ship, const RootEntry& entry) {
  const Movement& m = entry.movement;
  // The bob target flips every 128 frames: timer 0–127 aims at holdY + 16 pixels, 128–255 at holdY
  // − 16.
  const int bob = (e.timer[slot] / kBobPeriod) % 2 == 0 ? kBobAmount : -kBobAmount;
  easeTowardX(slot, player.x[ship], 512, 8);
  easeTowardY(slot, (m.holdY + bob) * kPixel, 256, 8);
  edgeTurn(slot, kEdgeMargin);
  fireVolleys(slot, entry.volleys, ship);
  if (e.timer[slot] > m.holdFrames) {
    nextPhase(slot);
    if (entry.takesScreen) releaseScreen();
  }
}

void leave(int slot, const RootEntry& entry) {
  easeTowardX(slot, e.x[slot], 16, 8);
  easeTowardY(slot, -(entry.halfHeight + kLeaveGap) * kPixel, 1600, 16);
}

void act(int slot, int ship) {
  const RootEntry& entry = rootEntryOf(slot);
  e.timer[slot] += 1;
  if (entry.facesShip) {
    e.heading[slot] = aimAtShip(slot, ship);
    e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  }
  if (!entry.invulnerable) exposeWhenStripped(slot, hitClass::harmful);
  switch (e.phase[slot]) {
    case 0: enter(slot, entry.movement); break;
    case 1: hold(slot, ship, entry); break;
    default: leave(slot, entry); break;
  }
  e.x[slot] += e.vx[slot];
  e.y[slot] += e.vy[slot];
  // Phase 0 is exempt because the carrier begins above the field.
  if (e.phase[slot] > 0 && beyondField(slot, true)) {
    e.state[slot] = objectState::free;
    freeGroup(slot);
    if (entry.takesScreen) releaseScreen();
  }
}

void die(int slot, int) {
  const RootEntry& entry = rootEntryOf(slot);
  if (entry.takesScreen) releaseScreen();
  sprinkleDeathSparks(slot);
  // The large aircraft leaves its burning hull behind.
  if (entry.type == enemyType::aircraft && e.deathTimer[slot] == 0)
    spawnChild(+1, slot, kAircraftWreckType, static_cast<int>(entry.parts.size()), 0);
  // The wreck spawned above takes part index parts.size(), one past the entry's own parts, and
  // only while deathTimer is still 0.
  runDeath(slot, entry.death);
}

constexpr Programme kLargeCarrier{setUp, act, die};

}  // namespace

void registerLargeAirCarriers() {
  for (const RootEntry& r : rootCatalogue()) {
    if (r.family != Family::LargeCarrier) continue;
    // The hangar stands on the ground: it rides the map like the emplacements.
    registerProgramme(r.type, r.movement.motion == Motion::Ride ? kGroundEnemy : kLargeCarrier);
  }
}
