// The parts of the armoured carrier: two side hulls that slide out, three
// covered guns on each hull, the core cover with its two missile launchers,
// and the wreck that rises off the dying carrier.
#include "enemies/armoured_carrier_parts.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/armoured_carrier.h"
#include "enemies/behaviour_table.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kPartLayer = 3;
constexpr int kPartDeathSound = 11;

// What spawnChild makes of each part.
struct PartLook {
  int type, hp, halfWidth, halfHeight, score;
};
constexpr PartLook kPartLooks[] = {
    {kCarrierHullType, 2000, 64, 128, 50000}, {kCoreCoverType, 3000, 32, 32, 5000},
    {kLauncherType, 2000, 32, 32, 5000},      {kHullGunType, 400, 32, 32, 10000},
    {kGunCoverType, 500, 32, 32, 2000},       {kCarrierWreckType, 1000, 32, 32, 0},
};

constexpr int kHullGuns = 3;
constexpr int kHullOffset = 108;   // pixels from the carrier's centre before sliding out
constexpr int kHullWaitFrames = 60;
constexpr int kGunSpacing = 64;    // pixels between the guns along a hull
constexpr int kGunOutset = 32768;  // guns sit half a cell out from the hull's centre line
constexpr int kLaunchers = 2;

constexpr int kGunCycle = 128, kGunSpread = 8, kGunSpreadStep = 128, kGunSpeed = 24, kGunKind = 8;
constexpr int kCoverCycle = 64, kCoverSpeed = 40, kCoverKind = 1;
constexpr int kCoreCycle = 128, kCoreLayers = 8, kCoreRing = 16, kCoreRingStep = 64;
constexpr int kCoreRadius = 640;  // table units: the rings start 80 pixels out
constexpr int kCoreLayerTurn = 6, kCoreBaseSpeed = 16, kCoreLayerSpeed = 3, kCoreLayerDelay = 4;
constexpr int kLauncherCycle = 128;
constexpr int kLauncherRest = 128;  // the spring's rest length, table units past the barrel
constexpr int kLauncherArm = 260, kLauncherBarrel = 640, kLauncherMuzzle = 640;
constexpr int kLauncherKick = -32, kLauncherSpring = 2;
constexpr int kMissileSpeed = 1, kMissileKind = 1, kMissileHp = 180;
constexpr int kWreckRiseDelay = 120, kWreckRise = 32, kWreckMargin = 128;
constexpr int kHullWreckMargin = 128, kHullWreckBurstFrames = 90;

int inPool(int slot) { return slot >= 0 && slot < kPoolSlots ? slot : 0; }
int parentOf(int slot) { return inPool(e.parent[slot]); }
bool shipWithin(int slot, int radius, int ship) {
  return withinRadius(e.x[slot], e.y[slot], radius, player.x[ship], player.y[ship]);
}
// -1 on the left, +1 on the right.
int side(int slot) { return 2 * e.mirror[slot] - 1; }

void setUpChild(int slot, int parent, int index) {
  const int type = e.type[slot];
  PartLook look = kPartLooks[0];
  for (const PartLook& l : kPartLooks)
    if (l.type == type) look = l;
  e.x[slot] = e.x[parent];
  e.y[slot] = e.y[parent];
  e.parent[slot] = parent;
  if (index >= 0 && index < kPartListLength) e.partList(parent, index) = slot;
  e.groupId[slot] = e.groupId[parent];
  e.hp[slot] = e.maxHp[slot] = look.hp;
  e.halfWidth[slot] = look.halfWidth;
  e.halfHeight[slot] = look.halfHeight;
  e.drawLayer[slot] = kPartLayer;
  e.hitClass[slot] = 1;
  e.score[slot] = look.score;
  e.dropCount[slot] = e.dropBonus[slot] = 0;
  e.imageRow[slot] = type;
  e.deathSound[slot] = kPartDeathSound;
  e.state[slot] = 1;
  switch (type) {
    case kCarrierHullType: e.mirror[slot] = index; break;
    case kHullGunType:
      e.mirror[slot] = e.mirror[parent];
      e.anchorY[slot] = kGunSpacing * (index - 1);
      break;
    case kGunCoverType: e.mirror[slot] = e.mirror[parent]; break;
    case kLauncherType:
      e.heading[slot] = e.heading[parent];
      e.work2[slot] = index;
      break;
    default: break;
  }
}

// A part whose parent is dying goes down with it, worth nothing. Returns
// true when it did.
bool diesWithParent(int slot) {
  if (e.state[parentOf(slot)] != 3) return false;
  e.state[slot] = 3;
  e.score[slot] = 0;
  return true;
}

// Armour that opens once its phase timer reaches `frames`: shootable from
// then on, next phase.
void openAfter(int slot, int frames) {
  if (e.timer[slot] < frames) return;
  e.hitClass[slot] = 2;
  startPhase(slot, 1);
}

// --- Side hull (36) --------------------------------------------------------------

enum HullPhase { kHullWait, kHullRide, kHullSlideOut, kHullOut };

bool gunsAll(int slot, bool (*test)(int gun, int group)) {
  for (int i = 0; i < kHullGuns; ++i)
    if (!test(e.partList(slot, i), e.groupId[slot])) return false;
  return true;
}
bool gunStarted(int gun, int group) { return isMemberInState(gun, group, 2) && e.started[inPool(gun)] == 1; }
bool gunGone(int gun, int group) { return !isMemberInState(gun, group, 2); }

void hullFrame(int slot) {
  if (diesWithParent(slot)) return;
  const int carrier = parentOf(slot);
  e.drawAngle[slot] = e.heading[slot];
  e.x[slot] = e.x[carrier] + side(slot) * (e.work1[slot] + kHullOffset) * 1024;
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
      if (++e.work1[slot] >= kHullSlide) startPhase(slot, kHullOut);
      break;
    default: break;  // out: the timer only counts
  }
  if (gunsAll(slot, gunStarted)) e.started[slot] = 1;
  if (gunsAll(slot, gunGone) && e.hitClass[slot] == 1) e.hitClass[slot] = 2;
}

void carrierHull(int slot, int) {
  switch (e.state[slot]) {
    case 1:
      for (int i = 0; i < kHullGuns; ++i) spawnChild(+1, slot, kHullGunType, i, 0);
      e.started[slot] = 0;
      e.work1[slot] = 0;
      e.state[slot] = 2;
      return;
    case 2: hullFrame(slot); return;
    case 3:
      sprinkleDeathSparks(slot);
      e.frame[slot] = 1;
      groundWreckDeath(slot, kHullWreckMargin, kHullWreckBurstFrames);
      return;
    default: return;
  }
}

// --- Hull gun (39) and its cover (40) --------------------------------------------

void gunFrame(int slot, int ship) {
  if (diesWithParent(slot)) return;
  const int hull = parentOf(slot);
  e.drawAngle[slot] = e.heading[slot];
  e.x[slot] = e.x[hull] + (2 * kGunOutset * e.mirror[slot] - kGunOutset);
  e.y[slot] = e.y[hull] + e.anchorY[slot] * 1024;
  if (e.phase[slot] == 0) {
    e.timer[slot] = 0;
    // The gun opens fire once its cover is shot away.
    if (isMemberInState(e.partList(slot, 0), e.groupId[slot], 3)) {
      e.started[slot] = 1;
      startPhase(slot, 1);
    }
  } else {
    ++e.timer[slot];
    e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kGunCycle;
    if (e.fireTimer[slot] == 0 && !shipWithin(slot, kPartHoldRadius, ship)) {
      playSe(se::shot(1));
      const int aim = aimAtShip(slot, ship);
      for (int i = 0; i < kGunSpread; ++i)
        fireBullet(normAngle(aim + kGunSpreadStep * i), e.x[slot], e.y[slot], kGunSpeed, kGunKind, 0, false);
    }
  }
  // Once every cover on its hull is gone the guns themselves can be shot.
  if (e.started[hull] == 1 && e.hitClass[slot] == 1) e.hitClass[slot] = 2;
}

void hullGun(int slot, int ship) {
  switch (e.state[slot]) {
    case 1:
      spawnChild(+1, slot, kGunCoverType, 0, 0);
      e.started[slot] = 0;
      e.state[slot] = 2;
      return;
    case 2: gunFrame(slot, ship); return;
    case 3: wreckDeath(slot); return;
    default: return;
  }
}

void coverFrame(int slot, int ship) {
  if (diesWithParent(slot)) return;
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
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kCoverCycle;
  if (e.fireTimer[slot] == 0 && !shipWithin(slot, kPartHoldRadius, ship)) {
    playSe(se::shot(5));
    fireBullet(e.heading[slot], e.x[slot], e.y[slot], kCoverSpeed, kCoverKind, 0, false);
  }
}

void gunCover(int slot, int ship) {
  switch (e.state[slot]) {
    case 1:
      // The three covers of a hull fire out of step.
      e.fireTimer[slot] = 8 * (e.anchorY[parentOf(slot)] / kGunSpacing) + 8;
      e.state[slot] = 2;
      return;
    case 2: coverFrame(slot, ship); return;
    case 3: wreckDeath(slot); return;
    default: return;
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
      fireBullet(angle, x, y, kCoreBaseSpeed + kCoreLayerSpeed * layer, 0, kCoreLayerDelay * layer, false);
    }
}

bool launcherAlive(int slot) {
  for (int i = 0; i < kLaunchers; ++i)
    if (isMemberInState(e.partList(slot, i), e.groupId[slot], 2)) return true;
  return false;
}

void coreFrame(int slot, int ship) {
  if (diesWithParent(slot)) return;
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
      e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kCoreCycle;
      if (e.fireTimer[slot] == 0 && !shipWithin(slot, kPartHoldRadius, ship)) {
        playSe(se::shot(2));
        fireCoreRings(slot, ship);
      }
      return;
  }
}

void coreCover(int slot, int ship) {
  switch (e.state[slot]) {
    case 1:
      for (int i = 0; i < kLaunchers; ++i) spawnChild(-1, slot, kLauncherType, i, 0);
      e.state[slot] = 2;
      return;
    case 2: coreFrame(slot, ship); return;
    case 3: wreckDeath(slot); return;
    default: return;
  }
}

void launcherFrame(int slot, int ship) {
  if (diesWithParent(slot)) return;
  const int cover = parentOf(slot);
  const int heading = normAngle(e.heading[cover]);
  e.heading[slot] = e.drawAngle[slot] = heading;
  // One launcher on each side of the cover, its barrel along the heading.
  const int out = normAngle(heading + 512 * e.work2[slot] - 256);
  e.anchorX[slot] = e.x[cover] + kLauncherArm * cos128[out];
  e.anchorY[slot] = e.y[cover] + kLauncherArm * sin128[out];
  e.x[slot] = e.anchorX[slot] + (kLauncherBarrel + e.started[slot]) * cos128[heading];
  e.y[slot] = e.anchorY[slot] + (kLauncherBarrel + e.started[slot]) * sin128[heading];
  // Recoil: after a kick the launcher is pulled back out to its rest length.
  e.started[slot] += e.work1[slot];
  e.work1[slot] += kLauncherSpring;
  if (e.started[slot] > kLauncherRest) {
    e.started[slot] = kLauncherRest;
    e.work1[slot] = 0;
  }
  ++e.timer[slot];
  if (e.phase[slot] == 0) {
    openAfter(slot, kCoreArmourFrames);
    return;
  }
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kLauncherCycle;
  if (e.fireTimer[slot] == 0 && !shipWithin(slot, kLauncherHoldRadius, ship)) {
    playSe(se::shot(3));
    const int muzzleX = e.x[slot] + kLauncherMuzzle * cos128[heading];
    const int muzzleY = e.y[slot] + kLauncherMuzzle * sin128[heading];
    fireBulletEnemy(heading, muzzleX, muzzleY, kMissileSpeed, kMissileKind, 0, kMissileHp);
    e.work1[slot] = kLauncherKick;
  }
}

void launcher(int slot, int ship) {
  switch (e.state[slot]) {
    case 1:
      e.started[slot] = kLauncherRest;
      e.state[slot] = 2;
      return;
    case 2: launcherFrame(slot, ship); return;
    case 3: wreckDeath(slot); return;
    default: return;
  }
}

// --- Wreck (41) ------------------------------------------------------------------

void wreckFrame(int slot) {
  animate(slot, 2);
  if (e.frame[slot] > 3) e.frame[slot] = 0;
  e.hp[slot] = e.maxHp[slot];
  if (e.phase[slot] == 0) {
    if (--e.timer[slot] < 0) startPhase(slot, 1);
  } else {
    e.vy[slot] -= kWreckRise;
    if (e.y[slot] < (fieldMinY - kWreckMargin) * 1024) {
      e.state[slot] = 0;
      return;
    }
  }
  rideCameraLayer(slot);
}

void carrierWreck(int slot, int) {
  switch (e.state[slot]) {
    case 1:
      e.timer[slot] = kWreckRiseDelay;
      e.vy[slot] = 0;
      e.state[slot] = 2;
      return;
    case 2: wreckFrame(slot); return;
    case 3: wreckDeath(slot); return;  // never shootable; only a group kill could reach it
    default: return;
  }
}

}  // namespace

void startPhase(int slot, int next) {
  e.phase[slot] = next;
  e.timer[slot] = 0;
}

bool isMemberInState(int part, int group, int state) {
  const int s = inPool(part);
  return s == part && e.groupId[s] == group && e.state[s] == state;
}

void registerArmouredCarrierParts() {
  for (const PartLook& look : kPartLooks) registerChildSetup(look.type, setUpChild);
  registerBehaviour(kCarrierHullType, carrierHull);
  registerBehaviour(kCoreCoverType, coreCover);
  registerBehaviour(kLauncherType, launcher);
  registerBehaviour(kHullGunType, hullGun);
  registerBehaviour(kGunCoverType, gunCover);
  registerBehaviour(kCarrierWreckType, carrierWreck);
}
