// The parts of the armoured carrier: two side hulls that slide out, three
// covered guns on each hull, the core cover with its two missile launchers,
// and the wreck that rises off the dying carrier.
#include "enemies/armoured_carrier_parts.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/armoured_carrier.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme_steps.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kHullGuns = 3;
constexpr int kHullOffset = 108;  // pixels from the carrier's centre before sliding out
constexpr int kHullWaitFrames = 60;
constexpr int kGunSpacing = 64;    // pixels between the guns along a hull
constexpr int kGunOutset = 32768;  // guns sit half a cell out from the hull's centre line
constexpr int kLaunchers = 2;

constexpr int kGunCycle = 128, kGunSpread = 8, kGunSpreadStep = 128, kGunSpeed = 24, kGunKind = bulletKind::shuriken;
constexpr int kCoverCycle = 64, kCoverSpeed = 40, kCoverKind = bulletKind::round;
constexpr int kCoreCycle = 128, kCoreLayers = 8, kCoreRing = 16, kCoreRingStep = 64;
constexpr int kCoreRadius = 640;  // table units: the rings start 80 pixels out
constexpr int kCoreLayerTurn = 6, kCoreBaseSpeed = 16, kCoreLayerSpeed = 3, kCoreLayerDelay = 4;
constexpr int kLauncherCycle = 128;
constexpr int kLauncherRest = 128;  // the spring's rest length, table units past the barrel
constexpr int kLauncherArm = 260, kLauncherBarrel = 640, kLauncherMuzzle = 640;
constexpr int kLauncherKick = -32, kLauncherSpring = 2;
constexpr int kMissileSpeed = 1, kMissileKind = projectileKind::pairRocket, kMissileHp = 180;
constexpr int kWreckRiseDelay = 120, kWreckRise = 32, kWreckMargin = 128;
constexpr int kHullWreckMargin = 128, kHullWreckBurstFrames = 90;

bool shipWithin(int slot, int radius, int ship) {
  return withinRadius(e.x[slot], e.y[slot], radius, player.x[ship], player.y[ship]);
}

// Armour that opens once its phase timer reaches `frames`: shootable from
// then on, next phase.
void openAfter(int slot, int frames) {
  if (e.timer[slot] < frames) return;
  e.hitClass[slot] = hitClass::shootable;
  startPhase(slot, 1);
}

// --- Side hull (36) --------------------------------------------------------------

enum HullPhase { kHullWait, kHullRide, kHullSlideOut, kHullOut };

bool gunsAll(int slot, bool (*test)(int hull, int index)) {
  for (int i = 0; i < kHullGuns; ++i)
    if (!test(slot, i)) return false;
  return true;
}
bool gunStarted(int hull, int index) {
  return partInState(hull, index, objectState::active) && e.started[e.partList(hull, index)] == 1;
}
bool gunGone(int hull, int index) { return !partInState(hull, index, objectState::active); }

// How far a hull half has slid out from the carrier (pixels).
int32_t& slideOut(int slot) { return e.work1[slot]; }

void hullSetUp(int slot, int) {
  for (int i = 0; i < kHullGuns; ++i) spawnChild(+1, slot, kHullGunType, i, 0);
  e.started[slot] = 0;
  slideOut(slot) = 0;
  activate(slot);
}

void hullFrame(int slot, int) {
  const int carrier = parentOf(slot);
  e.drawAngle[slot] = e.heading[slot];
  e.x[slot] = e.x[carrier] + pairSide(slot) * (slideOut(slot) + kHullOffset) * kPixel;
  e.y[slot] = e.y[carrier];
  const int t = ++e.timer[slot];
  switch (e.phase[slot]) {
    case kHullWait:
      if (t >= kHullWaitFrames) startPhase(slot, kHullRide);
      break;
    case kHullRide:
      if (e.phase[carrier] >= 3) startPhase(slot, kHullSlideOut);  // the carrier has settled
      break;
    case kHullSlideOut:
      if (++slideOut(slot) >= kHullSlide) startPhase(slot, kHullOut);
      break;
    default: break;  // out: the timer only counts
  }
  if (gunsAll(slot, gunStarted)) e.started[slot] = 1;
  if (gunsAll(slot, gunGone) && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::shootable;
}

void hullDeath(int slot, int) {
  sprinkleDeathSparks(slot);
  e.frame[slot] = 1;
  groundWreckDeath(slot, kHullWreckMargin, kHullWreckBurstFrames);
}

// The short wreck of the smaller parts.
void partWreck(int slot, int) { wreckDeath(slot); }

// --- Hull gun (39) and its cover (40) --------------------------------------------

void gunSetUp(int slot, int) {
  spawnChild(+1, slot, kGunCoverType, 0, 0);
  e.started[slot] = 0;
  activate(slot);
}

void gunFrame(int slot, int ship) {
  const int hull = parentOf(slot);
  e.drawAngle[slot] = e.heading[slot];
  e.x[slot] = e.x[hull] + (2 * kGunOutset * e.mirror[slot] - kGunOutset);
  e.y[slot] = e.y[hull] + e.anchorY[slot] * kPixel;
  if (e.phase[slot] == 0) {
    e.timer[slot] = 0;
    // The gun opens fire once its cover is shot away.
    if (partInState(slot, 0, objectState::dying)) {
      e.started[slot] = 1;
      startPhase(slot, 1);
    }
  } else {
    ++e.timer[slot];
    stepFireTimer(slot, kGunCycle);
    if (e.fireTimer[slot] == 0 && !shipWithin(slot, kPartHoldRadius, ship)) {
      playSe(se::shot(1));
      const int aim = aimAtShip(slot, ship);
      for (int i = 0; i < kGunSpread; ++i)
        fireBullet(normAngle(aim + kGunSpreadStep * i), e.x[slot], e.y[slot], kGunSpeed, kGunKind, 0, false);
    }
  }
  // Once every cover on its hull is gone the guns themselves can be shot.
  if (e.started[hull] == 1 && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::shootable;
}

// The three covers of a hull fire out of step.
void coverSetUp(int slot, int) {
  e.fireTimer[slot] = 8 * (e.anchorY[parentOf(slot)] / kGunSpacing) + 8;
  activate(slot);
}

void coverFrame(int slot, int ship) {
  const int gun = parentOf(slot);
  e.frame[slot] = 0;
  e.x[slot] = e.x[gun] + e.anchorX[slot];
  e.y[slot] = e.y[gun] + e.anchorY[slot];
  e.heading[slot] = e.drawAngle[slot] = aimAtShip(slot, ship);
  ++e.timer[slot];
  if (e.phase[slot] == 0) {
    openAfter(slot, kGunCoverArmourFrames);
    return;
  }
  stepFireTimer(slot, kCoverCycle);
  if (e.fireTimer[slot] == 0 && !shipWithin(slot, kPartHoldRadius, ship)) {
    playSe(se::shot(5));
    fireBullet(e.heading[slot], e.x[slot], e.y[slot], kCoverSpeed, kCoverKind, 0, false);
  }
}

// --- Core cover (37) and its launchers (38) --------------------------------------

enum CorePhase { kCoreArmoured, kCoreGuarded, kCoreAttack };

// Eight layers of sixteen bullets from a ring 80 pixels round the cover,
// each bullet aimed past the ship from its own start point.
void fireCoreRings(int slot, int ship) {
  for (int layer = 0; layer < kCoreLayers; ++layer)
    for (int k = 0; k < kCoreRing; ++k) {
      const int at = normAngle(kCoreRingStep * k);
      const int x = e.x[slot] + kCoreRadius * cos128[at];
      const int y = e.y[slot] + kCoreRadius * sin128[at];
      const int aim = aimAtShipFrom(x, y, ship);
      const int angle = normAngle(aim + 256 + kCoreRingStep * k + kCoreLayerTurn * layer);
      fireBullet(angle, x, y, kCoreBaseSpeed + kCoreLayerSpeed * layer, bulletKind::small, kCoreLayerDelay * layer,
                 false);
    }
}

bool launcherAlive(int slot) {
  for (int i = 0; i < kLaunchers; ++i)
    if (partInState(slot, i, objectState::active)) return true;
  return false;
}

void coreSetUp(int slot, int) {
  for (int i = 0; i < kLaunchers; ++i) spawnChild(-1, slot, kLauncherType, i, 0);
  activate(slot);
}

void coreFrame(int slot, int ship) {
  const int carrier = parentOf(slot);
  e.x[slot] = e.x[carrier];
  e.y[slot] = e.y[carrier];
  e.drawAngle[slot] = e.heading[slot];
  turnToward(slot, aimAtShip(slot, ship));
  ++e.timer[slot];
  switch (e.phase[slot]) {
    case kCoreArmoured: openAfter(slot, kCoreArmourFrames); return;
    case kCoreGuarded:
      if (!launcherAlive(slot)) startPhase(slot, kCoreAttack);
      return;
    default:
      stepFireTimer(slot, kCoreCycle);
      if (e.fireTimer[slot] == 0 && !shipWithin(slot, kPartHoldRadius, ship)) {
        playSe(se::shot(2));
        fireCoreRings(slot, ship);
      }
      return;
  }
}

// One launcher on each side of the cover, with the cover's heading.
// Which side of the cover a launcher sits on (0 or 1).
int32_t& launcherSide(int slot) { return e.work2[slot]; }

void launcherCreated(int slot, int parent, int index) {
  e.heading[slot] = e.heading[parent];
  launcherSide(slot) = index;
}

void launcherSetUp(int slot, int) {
  barrelOut(slot) = kLauncherRest;
  activate(slot);
}

void launcherFrame(int slot, int ship) {
  const int cover = parentOf(slot);
  const int heading = normAngle(e.heading[cover]);
  e.heading[slot] = e.drawAngle[slot] = heading;
  // One launcher on each side of the cover, its barrel along the heading.
  const int out = normAngle(heading + 512 * launcherSide(slot) - 256);
  e.anchorX[slot] = e.x[cover] + kLauncherArm * cos128[out];
  e.anchorY[slot] = e.y[cover] + kLauncherArm * sin128[out];
  e.x[slot] = e.anchorX[slot] + (kLauncherBarrel + barrelOut(slot)) * cos128[heading];
  e.y[slot] = e.anchorY[slot] + (kLauncherBarrel + barrelOut(slot)) * sin128[heading];
  // Recoil: after a kick the launcher is pulled back out to its rest length.
  recoilSpring(slot, kLauncherSpring, kLauncherRest);
  ++e.timer[slot];
  if (e.phase[slot] == 0) {
    openAfter(slot, kCoreArmourFrames);
    return;
  }
  stepFireTimer(slot, kLauncherCycle);
  if (e.fireTimer[slot] == 0 && !shipWithin(slot, kLauncherHoldRadius, ship)) {
    playSe(se::shot(3));
    const int muzzleX = e.x[slot] + kLauncherMuzzle * cos128[heading];
    const int muzzleY = e.y[slot] + kLauncherMuzzle * sin128[heading];
    fireBulletEnemy(heading, muzzleX, muzzleY, kMissileSpeed, kMissileKind, 0, kMissileHp);
    barrelSpeed(slot) = kLauncherKick;
  }
}

// --- Wreck (41) ------------------------------------------------------------------

void wreckSetUp(int slot, int) {
  e.timer[slot] = kWreckRiseDelay;
  e.vy[slot] = 0;
  activate(slot);
}

void wreckFrame(int slot, int) {
  animate(slot, 2);
  if (e.frame[slot] > 3) e.frame[slot] = 0;
  holdHp(slot);
  if (e.phase[slot] == 0) {
    if (--e.timer[slot] < 0) startPhase(slot, 1);
  } else {
    e.vy[slot] -= kWreckRise;
    if (e.y[slot] < (fieldMinY - kWreckMargin) * kPixel) {
      e.state[slot] = objectState::free;
      return;
    }
  }
  rideCameraLayer(slot);
}

// Three guns on a hull, 64 pixels apart along it.
void gunCreated(int slot, int, int index) { e.anchorY[slot] = kGunSpacing * (index - 1); }

// What spawnChild makes of each part: untouchable until its own armour
// opens or its guards fall.
constexpr EnemyStart armour(int hp, int halfWidth, int halfHeight, int score) {
  return {.hp = hp, .halfWidth = halfWidth, .halfHeight = halfHeight, .score = score};
}

constexpr auto kDies = ParentRule::diesWhenParentDies;
constexpr PartType kPartRows[] = {
    {kCarrierHullType, armour(2000, 64, 128, 50000), pairFrom(0), {hullSetUp, hullFrame, hullDeath, kDies}},
    {kCoreCoverType, armour(3000, 32, 32, 5000), kSingle, {coreSetUp, coreFrame, partWreck, kDies}},
    {kLauncherType,
     armour(2000, 32, 32, 5000),
     kSingle,
     {launcherSetUp, launcherFrame, partWreck, kDies},
     launcherCreated},
    {kHullGunType, armour(400, 32, 32, 10000), kParentsSide, {gunSetUp, gunFrame, partWreck, kDies}, gunCreated},
    {kGunCoverType, armour(500, 32, 32, 2000), kParentsSide, {coverSetUp, coverFrame, partWreck, kDies}},
    // Never shootable; only a group kill could make it die.
    {kCarrierWreckType, armour(1000, 32, 32, 0), kSingle, {wreckSetUp, wreckFrame, partWreck}},
};

}  // namespace

void registerArmouredCarrierParts() { registerParts(kPartRows); }
