// The outer works of boss 270, all there from its arrival and all thrown off
// when its turrets fall.
//
// - The shield plate (271) hangs below the hull and drops slow curtains of
//   bullets; the hull's first phase lasts as long as the plate.
// - Two turrets (272) ride rails under the hull's flanks. Each turns toward
//   the ship and fires short bursts through its barrel (274, which carries
//   the muzzle 275; the turret creates its barrel and the barrel its muzzle
//   as the next types of the family). Once the plate is gone the turrets
//   take turns sliding in along their rails to cover the hull's front for
//   four seconds at a time, and fire fans too; the last one standing stays
//   in front. A barrel shot off silences its turret: worth it before the
//   turret itself.
// - Eight pods (273) orbit the hull on a tilted ring, each firing aimed
//   shots and, now and then, a homing missile. They are not needed to end a
//   phase, but whatever of them is left when the turrets fall goes without
//   its points.
// Every gun holds its fire while the ship is right on top of it.
#include <algorithm>
#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage4/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

// A turret's place along its rail (pixels out from the body).
int32_t& railOut(int slot) { return e.work1[slot]; }
// A turret's barrel recoil: below 0 after a shot, springing back to 0.
int32_t& recoil(int slot) { return e.work8[slot]; }
// A pod's number among the pods.
int32_t& podIndex(int slot) { return e.work3[slot]; }

constexpr int kHoldRadius = 48;

bool shipClose(int slot, int ship) {
  return withinRadius(e.x[slot], e.y[slot], kHoldRadius, player.x[ship], player.y[ship]);
}

// ---- 271: the shield plate --------------------------------------------------------------

constexpr int kShieldBelow = 76 * kPixel;
constexpr int kCurtainEvery = 192, kCurtainAfter = 120, kCurtainBullets = 9, kCurtainSpan = 128;
constexpr int kCornerShotAt = 96, kCornerShotsAfter = 600;

void shieldActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  followParent(slot, 0, kShieldBelow);
  const int f = stepFireTimer(slot, kCurtainEvery);
  if (f == 0 && e.timer[slot] > kCurtainAfter && !shipClose(slot, ship)) {
    // A curtain across the plate's width, bowed: the middle leaves last.
    playShot(3);
    for (int j = 0; j < kCurtainBullets; ++j) {
      const int dx = -kCurtainSpan / 2 + j * kCurtainSpan / (kCurtainBullets - 1);
      fireFrom(offsetFrom(slot, dx, 48), 256, 20, bulletKind::needle, 3 * (4 - std::abs(j - 4)), false);
    }
  }
  if (f == kCornerShotAt && e.timer[slot] > kCornerShotsAfter) {
    for (int s = -1; s <= 1; s += 2) {
      const FieldPoint corner = offsetFrom(slot, 56 * s, 40);
      for (int d = 0; d < 12; d += 4) fireFrom(corner, aimFrom(corner, ship), 40, bulletKind::small, d, false);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 272: the turrets, with their barrels (274) and muzzles (275) -------------------------

// Before the plate falls a turret stands at the far end of its rail; after,
// the two take turns standing in under the hull's front (the left one
// first), sliding two pixels a frame; once one is gone the other stays in.
// The rail runs down and in, so that a turret in front hangs below the
// pods' ring, where the ship's fire reaches it. Its place on the rail
// (pixels out) is kept in work1.
constexpr int kRailFar = 104, kRailNear = 8, kRailSlide = 2, kTurnFrames = 240;
constexpr int kTurretBelow = 20, kRailDrop = 84;

// Pixels below the hull at `rail` pixels out.
int railBelow(int rail) { return kTurretBelow + (kRailFar - rail) * kRailDrop / (kRailFar - kRailNear); }

constexpr int kBarrelOut = 26, kMuzzleOut = 22, kRecoil = 8;
constexpr int kBurstEvery = 128, kBurstAfter = 90, kFanAt = 64;

namespace turretPhase {
constexpr int guarding = 0, onRails = 1;
}

void turretSetUp(int slot, int) {
  activate(slot);
  railOut(slot) = kRailFar;
  spawnChild(1, slot, e.type[slot] + 2, 0, 0);  // its barrel
}

bool barrelStanding(int slot) { return partInState(slot, 0, objectState::active); }

void turretActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int body = parentOf(slot), s = pairSide(slot);
  if (phaseAtStart == turretPhase::guarding) {
    if (partFallen(body, stage4Slot::shield)) e.phase[slot] = turretPhase::onRails;
  } else {
    // One turret in while the other is out.
    const int partner = e.mirror[slot] == 0 ? stage4Slot::rightTurret : stage4Slot::leftTurret;
    const bool myTurn = (e.timer[slot] / kTurnFrames) % 2 == e.mirror[slot];
    const int target = myTurn || !partInState(body, partner, objectState::active) ? kRailNear : kRailFar;
    railOut(slot) += std::clamp(target - railOut(slot), -kRailSlide, kRailSlide);
  }
  followParent(slot, s * railOut(slot) * kPixel, railBelow(railOut(slot)) * kPixel);
  const int aim = aimAtShip(slot, ship);
  turnToward(slot, aim);
  turnToward(slot, aim);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  // The barrel springs back after each shot.
  if (recoil(slot) < 0) recoil(slot) += 1;

  const int f = stepFireTimer(slot, kBurstEvery);
  if (barrelStanding(slot) && e.timer[slot] > kBurstAfter && !shipClose(slot, ship)) {
    const FieldPoint muzzle = pointFrom(slot, tableUnits(kBarrelOut + kMuzzleOut + recoil(slot)), e.heading[slot]);
    if (f == 0 || f == 6 || f == 12) {
      if (f == 0) playShot(2);
      fireFrom(muzzle, aimFrom(muzzle, ship), 40, bulletKind::round, 0, false);
      recoil(slot) = -kRecoil;
    }
    if (f == kFanAt && phaseAtStart == turretPhase::onRails) {
      const int a = aimFrom(muzzle, ship);
      for (int d = -64; d <= 64; d += 32) fireFrom(muzzle, normAngle(a + d), 28, bulletKind::small, 0, false);
      recoil(slot) = -kRecoil;
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// Barrels and muzzles sit along their carrier's heading.
void alongCarrier(int slot, int pixels) {
  const int carrier = parentOf(slot);
  e.heading[slot] = e.heading[carrier];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  const FieldPoint at = pointFrom(carrier, tableUnits(pixels), e.heading[slot]);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
}

void barrelSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, e.type[slot] + 1, 0, 0);  // its muzzle
}

void barrelActive(int slot, int) { alongCarrier(slot, kBarrelOut + recoil(parentOf(slot))); }

// The muzzle flares as its turret fires and dims between bursts.
constexpr int kMuzzleDim = 96, kMuzzleFade = 12;

void muzzleActive(int slot, int) {
  alongCarrier(slot, kMuzzleOut);
  holdHp(slot);
  const int turret = parentOf(parentOf(slot));
  e.alpha[slot] = recoil(turret) == -kRecoil ? 255 : std::max(kMuzzleDim, e.alpha[slot] - kMuzzleFade);
}

// ---- 273: the pods ----------------------------------------------------------------------

// A tilted ring: 112 pixels across, 72 up and down, turning two units a frame.
constexpr int kOrbitX = 112, kOrbitY = 72, kOrbitTurn = 2;
constexpr int kPodShotEvery = 128, kPodShotStagger = 16, kPodShotsAfter = 120;
constexpr int kMissileEvery = 512, kMissileStagger = 64, kMissilesAfter = 240;
constexpr int kMissileSpeed = 2, kMissileKind = projectileKind::homingMissile, kMissileHp = 120;

void podCreated(int slot, int, int index) { podIndex(slot) = index - stage4Slot::firstPod; }

void podActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int k = podIndex(slot);
  const int a = normAngle(128 * k + kOrbitTurn * e.timer[slot]);
  followParent(slot, kOrbitX * 8 * cos128[a], kOrbitY * 8 * sin128[a]);
  e.drawAngle[slot] = normAngle(a + 256);
  const int t = e.timer[slot] + 1;
  if (!shipClose(slot, ship)) {
    if (t > kPodShotsAfter && (t + kPodShotStagger * k) % kPodShotEvery == 0)
      fireBullet(aimAtShip(slot, ship), e.x[slot], e.y[slot], 24, bulletKind::small, 0, false);
    if (t > kMissilesAfter && (t + kMissileStagger * k) % kMissileEvery == 0) {
      playShot(5);
      fireBulletEnemy(aimAtShip(slot, ship), e.x[slot], e.y[slot], kMissileSpeed, kMissileKind, 0, kMissileHp);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- The rows ----------------------------------------------------------------------------

// The plate, the turrets and the pods with their hit points, boxes, classes
// and points from the enemy catalogue. The barrel and the muzzle have none
// there: a barrel takes 600 hit points and is worth 5000, as much as its
// turret, for it silences it; the muzzle is only the flash at its end.
using namespace stage4Part;
constexpr int kShotProof = hitClass::untouchable, kOpen = hitClass::shootable;

constexpr PartType kOuterParts[] = {
    bossPart(shield, 8000, 64, 64, kOpen, 50000, kSingle, nullptr, shieldActive),
    bossPart(turret, 2000, 32, 32, kOpen, 5000, pairFrom(stage4Slot::leftTurret), turretSetUp, turretActive),
    bossPart(barrel, 600, 16, 24, kOpen, 5000, kParentsSide, barrelSetUp, barrelActive),
    bossPart(muzzle, 1000, 16, 16, kShotProof, 0, kParentsSide, nullptr, muzzleActive),
    {pod,
     {.hp = 1200, .halfWidth = 32, .halfHeight = 32, .hitClass = kOpen, .score = 30000, .heading = 256},
     kSingle,
     {nullptr, podActive, bossPartDeath, ParentRule::diesWhenParentStops},
     podCreated},
};

}  // namespace

void registerBossStage4Outer() { registerParts(kOuterParts); }
