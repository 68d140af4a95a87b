/*
 * Sets up and runs three stage 2 armoured ground vehicles: the armoured gun (27), the twin-barrel
 * battery (29) and the troop carrier (32), plus the turrets, hatch and barrels that shield them.
 * Each vehicle starts untouchable and turns shootable once its part 0 falls or stops being active.
 * Parts sit on their parent each frame and open in a chain: the battery's turret and barrel after
 * 60 frames, the carrier's hatch once the carrier has stopped driving, then the hatch's twin
 * barrel. All of them fire only while the ship keeps its distance, and every part dies when its
 * parent stops.
 */
#include "enemies/armoured_guns.h"

#include <cstdlib>

#include "assets/tables/enemy_types.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

// Every programme here reads and writes enemy state through this alias, indexed by slot.
const EnemyView& e = enemies;
namespace t = enemyType;

// standOnCell subtracts this from y before startRoot, so the vehicle starts that far up the field.
constexpr int kAboveCell = 0x20000;
// The part index under which each vehicle spawns its shielding child; the vehicle checks this
// index to know when to open.
constexpr int kTurretPart = 0;
// In pixels: the body leaves once it is 128 pixels past fieldMaxY.
constexpr int kLeaveMargin = 128;
// The armoured gun and the battery stand facing down the screen, toward
// where the ship comes from; their turrets start there.

constexpr EnemyStart armoured(int hp, int halfHeight, int score) {
  // Vehicles all share a half width of 64 and 5 drops, and begin untouchable until their part 0
  // falls.
  return {.hp = hp,
          .halfWidth = 64,
          .halfHeight = halfHeight,
          .hitClass = hitClass::untouchable,
          .score = score,
          .dropCount = 5,
          .drawLayer = drawLayer::raised,
          .deathSound = se::kBom3};
}

// Heading is written last, after startRoot has applied the start values.
void standOnCell(int slot, const EnemyStart& start, int heading) {
  e.y[slot] -= kAboveCell;
  startRoot(slot, start);
  e.heading[slot] = heading;
}

// The body rides the ground and is gone below the field with its parts.
void rideAndLeave(int slot) {
  rideCameraLayer(slot);
  // Leaving goes through leaveWithGroup, which takes the vehicle's parts with it.
  if (e.y[slot] > (fieldMaxY + kLeaveMargin) * kPixel) leaveWithGroup(slot);
}

// Sparks first, then frame 1 is set before the ground wreck sequence runs.
void vehicleWreck(int slot, int) {
  sprinkleDeathSparks(slot);
  e.frame[slot] = 1;
  groundWreckDeath(slot, 64, 90);
}

void partWreck(int slot, int) { wreckDeath(slot); }

// A scatter of slow bullets around the aim, faster as the burst goes on.
void fireScatter(int slot, int ship, int ft, int step, int half) {
  // With the gun's step 4 and half 32, a shuffle value of 8 gives a spread of 0, straight at the
  // ship; speed is ft / 2 + 16, so 16 at ft 0 and 47 at ft 63.
  const int spread = step * shuffle16(runFrame) - half;
  fireFrom({e.x[slot], e.y[slot]}, aimAtShip(slot, ship) + spread, ft / 2 + 16, bulletKind::round, 0, false);
}

// Turns `rate` units toward the aim when more than `slack` units off it.
void traverse(int slot, int ship, int slack, int rate) {
  // Example with slack 4 and rate 2: a difference of 10 turns the heading 2 units toward the aim,
  // one of 3 leaves it; normAngle keeps the sum wrapped.
  const int diff = angleDiff(aimAtShip(slot, ship), e.heading[slot]);
  if (std::abs(diff) > slack) e.heading[slot] = normAngle(e.heading[slot] + rate * sign(diff));
}

// ---- 27: the armoured gun and its turret (28) -----------------------------------------

constexpr int kGunCycle = 128, kGunGap = 3, kGunBurst = 64, kGunHold = 128;

void gunSetUp(int slot, int) {
  // 1000 hp, half height 64, 3000 points, facing down, with one turret on part 0.
  standOnCell(slot, armoured(1000, 64, 3000), kFacingDown);
  spawnChild(+1, slot, t::gunShield, kTurretPart, 0);
}

void gunActs(int slot, int ship) {
  // Opens once the turret is no longer active, not only once it has fallen.
  if (e.hitClass[slot] == hitClass::untouchable && !partInState(slot, kTurretPart, objectState::active))
    e.hitClass[slot] = hitClass::shootable;
  if (e.hitClass[slot] == hitClass::shootable) {
    const int ft = stepFireTimer(slot, kGunCycle);
    // Of timer values below 64, those divisible by 3 fire (0, 3, ..., 63): 22 shots, none while
    // the ship is within 128.
    if (ft % kGunGap == 0 && ft < kGunBurst && !shipWithin(slot, kGunHold, ship)) fireScatter(slot, ship, ft, 4, 32);
  }
  rideAndLeave(slot);
}

// kRing is how far from the body's centre the turret rides; kTurretWait is how many frames pass
// before it starts aiming.
constexpr int kRing = tableUnits(30), kTurretWait = 60;
constexpr int kTurretCycle = 128, kTurretGap = 8, kTurretBurst = 96, kTurretHold = 128;
constexpr int kTurretMuzzle = tableUnits(60), kTurretSpeed = 32;

// Made already active, facing where its vehicle faces.
void activeWithParentsHeading(int slot, int parent, int) {
  e.heading[slot] = e.heading[parent];
  e.state[slot] = objectState::active;
}

void turretActs(int slot, int ship) {
  const int body = parentOf(slot);
  e.drawAngle[slot] = e.heading[slot];
  // The turret sits on a ring round the body at its own heading, so turning it also moves it round
  // the body.
  const FieldPoint at = pointFrom(body, kRing, e.heading[slot]);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
  if (e.phase[slot] == 0) {
    if (phaseTimeUp(slot, kTurretWait)) startPhase(slot, 1);
    return;
  }
  traverse(slot, ship, 4, 2);
  const int ft = stepFireTimer(slot, kTurretCycle);
  // Fires at timer values 0, 8, ..., 88: 12 shots per burst.
  if (ft % kTurretGap != 0 || ft >= kTurretBurst || shipWithin(slot, kTurretHold, ship)) return;
  playShot(5);
  fireFrom(pointFrom(slot, kTurretMuzzle, e.heading[slot]), e.heading[slot], kTurretSpeed, bulletKind::small, 0, false);
}

// ---- 29: the twin-barrel battery, its turret (30) and barrel (31) -----------------------

constexpr int kBatteryCycle = 256, kBatteryGap = 4, kBatteryBurst = 64, kBatteryHold = 128;
// Twice per 256-frame cycle (ft 0 and 128), two muzzles at heading plus and minus 80 each fire 8
// needles along the heading at speeds 24, 26, ..., 38, so they string out into lines.
constexpr int kSalvoEvery = 128, kSalvoMuzzle = tableUnits(95), kSalvoSpread = 80, kSalvo = 8;
constexpr int kSalvoSpeed = 24, kSalvoStep = 2, kSalvoKind = bulletKind::needle;

void batterySetUp(int slot, int) {
  standOnCell(slot, armoured(800, 80, 15000), kFacingDown);
  spawnChild(+1, slot, t::batteryPlate, kTurretPart, 0);
}

void batteryActs(int slot, int ship) {
  if (e.hitClass[slot] == hitClass::untouchable && partFallen(slot, kTurretPart))
    e.hitClass[slot] = hitClass::shootable;
  // The timer steps every frame whatever the hit class, and shipClose is taken once for both kinds
  // of fire.
  const int ft = stepFireTimer(slot, kBatteryCycle);
  const bool shipClose = shipWithin(slot, kBatteryHold, ship);
  if (e.hitClass[slot] == hitClass::shootable && ft % kBatteryGap == 0 && ft < kBatteryBurst && !shipClose)
    fireScatter(slot, ship, ft, 8, 64);
  // The salvo does not check hitClass, so it fires while the battery is still untouchable.
  if (ft % kSalvoEvery == 0 && !shipClose)
    for (int side : {-1, 1}) {
      const FieldPoint muzzle = pointFrom(slot, kSalvoMuzzle, e.heading[slot] + side * kSalvoSpread);
      for (int k = 0; k < kSalvo; ++k)
        fireFrom(muzzle, e.heading[slot], kSalvoSpeed + kSalvoStep * k, kSalvoKind, 0, false);
    }
  rideAndLeave(slot);
}

// The battery's turret and barrel stay untouchable for this many frames after they start, then
// open.
constexpr int kArmourFrames = 60;

void batteryTurretSetUp(int slot, int) {
  // The barrel is the turret's child, so it dies when the turret stops.
  spawnChild(-1, slot, t::batteryBarrel, 0, 0);
  activate(slot);
}

void takeParentsHeading(int slot, int parent, int) { e.heading[slot] = e.heading[parent]; }

void batteryTurretActs(int slot, int ship) {
  e.drawAngle[slot] = e.heading[slot];
  // Sits on the body's centre; only its heading turns after the ship.
  followParent(slot, 0, 0);
  if (e.phase[slot] == 0) {
    if (phaseTimeUp(slot, kArmourFrames)) {
      e.hitClass[slot] = hitClass::shootable;
      startPhase(slot, 1);
    }
    return;
  }
  turnToward(slot, aimAtShip(slot, ship));
}

// A barrel on a spring: it slides out to its rest length, and each shot
// kicks it back 32 table units.
constexpr int kBarrelLength = tableUnits(80), kBarrelRest = 128, kSpring = 2, kKick = -32;

void barrelSetUp(int slot, int) {
  // Barrel slide and spring speed both start at zero, so the barrel slides out from the turret
  // toward its rest length.
  barrelOut(slot) = 0;
  barrelSpeed(slot) = 0;
  activate(slot);
}

void placeBarrel(int slot) {
  const int turret = parentOf(slot);
  const int h = normAngle(e.heading[turret]);
  e.heading[slot] = e.drawAngle[slot] = h;
  // Placed from last frame's slide; recoilSpring then moves the slide toward 128 for the next
  // frame.
  const FieldPoint at = pointFrom(turret, kBarrelLength + barrelOut(slot), h);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
  recoilSpring(slot, kSpring, kBarrelRest);
}

constexpr int kBarrelCycle = 96, kBarrelHold = 64, kBarrelMuzzle = tableUnits(60);

void batteryBarrelActs(int slot, int ship) {
  placeBarrel(slot);
  if (e.phase[slot] == 0) {
    if (phaseTimeUp(slot, kArmourFrames)) {
      e.hitClass[slot] = hitClass::shootable;
      startPhase(slot, 1);
    }
    return;
  }
  // Fires only when the timer wraps to 0, once per 96 frames, and not while the ship is within 64.
  if (stepFireTimer(slot, kBarrelCycle) != 0 || shipWithin(slot, kBarrelHold, ship)) return;
  playShot(3);
  fireFrom(pointFrom(slot, kBarrelMuzzle, e.heading[slot]), e.heading[slot], 32, bulletKind::sprinkler, 0, false);
  // A speed of -32 pulls the slide back, and the spring brings it out again.
  barrelSpeed(slot) = kKick;
}

// ---- 32: the troop carrier, its turret (33) and twin barrel (34) -------------------------

constexpr int kCarrierSpeed = 22, kDriveFrames = 80;

void carrierSetUp(int slot, int) {
  // The map byte gives both the heading and the start delay held in timer.
  const int p = e.spawnParam[slot];
  standOnCell(slot, armoured(800, 80, 20000), headingFromMapByte(p));
  e.drawAngle[slot] = e.heading[slot];
  e.timer[slot] = startDelayFromMapByte(p);
  spawnChild(+1, slot, t::carrierHatch, kTurretPart, 0);
}

void carrierActs(int slot, int) {
  if (e.hitClass[slot] == hitClass::untouchable && partFallen(slot, kTurretPart))
    e.hitClass[slot] = hitClass::shootable;
  if (!waitingToStart(slot)) {
    // Phase 1 drives for 80 frames at speed 22, then phase 2 stops it for good.
    if (e.phase[slot] == 1) {
      driveAlong(slot, kCarrierSpeed, e.heading[slot]);
      if (phaseTimeUp(slot, kDriveFrames)) startPhase(slot, 2);
    } else {
      e.vx[slot] = e.vy[slot] = 0;  // stopped: the troops' turret opens up
    }
  }
  // Riding and leaving run even while the carrier waits to start.
  rideAndLeave(slot);
}

// Made facing back along the carrier.
void facingBack(int slot, int parent, int) { e.heading[slot] = normAngle(e.heading[parent] + 512); }

constexpr int kHatchCycle = 128, kHatchHold = 128, kHatchFan = 64, kHatchSpeed = 24;

void hatchSetUp(int slot, int) {
  spawnChild(-1, slot, t::hatchGun, 0, 0);
  activate(slot);
}

void hatchActs(int slot, int ship) {
  e.drawAngle[slot] = e.heading[slot];
  followParent(slot, 0, 0);
  if (e.phase[slot] == 0) {
    // The hatch opens only once the carrier has finished its drive (phase 2 or later).
    if (e.phase[parentOf(slot)] > 1) {
      e.hitClass[slot] = hitClass::shootable;
      startPhase(slot, 1);
    }
    return;
  }
  traverse(slot, ship, 2, 3);
  if (stepFireTimer(slot, kHatchCycle) != 0 || e.hitClass[slot] != hitClass::shootable ||
      shipWithin(slot, kHatchHold, ship))
    return;
  // Five bullets at heading -128, -64, 0, 64 and 128 once per 128 frames.
  for (int k = -2; k <= 2; ++k)
    fireFrom({e.x[slot], e.y[slot]}, e.heading[slot] + kHatchFan * k, kHatchSpeed, bulletKind::small, 0, false);
}

constexpr int kTwinSpread = 64, kTwinSpeed = 8, kTwinKind = bulletKind::fork;

void twinBarrelActs(int slot, int ship) {
  placeBarrel(slot);
  if (e.phase[slot] == 0) {
    // Opens as soon as its hatch has left phase 0.
    if (e.phase[parentOf(slot)] > 0) {
      e.hitClass[slot] = hitClass::shootable;
      startPhase(slot, 1);
    }
    return;
  }
  if (stepFireTimer(slot, kBarrelCycle) != 0 || shipWithin(slot, kBarrelHold, ship)) return;
  // Two muzzles 64 units either side of the heading, each with its own shot sound, but one kick
  // per volley.
  for (int side : {-1, 1}) {
    playShot(3);
    fireFrom(pointFrom(slot, kBarrelMuzzle, e.heading[slot] + side * kTwinSpread), e.heading[slot], kTwinSpeed,
             kTwinKind, 0, false);
  }
  barrelSpeed(slot) = kKick;
}

constexpr Programme kArmouredGun{gunSetUp, gunActs, vehicleWreck};
constexpr Programme kBattery{batterySetUp, batteryActs, vehicleWreck};
constexpr Programme kTroopCarrier{carrierSetUp, carrierActs, vehicleWreck};

// Parts have no size or layer of their own here; only hp, hit class, score and the smaller death
// sound are set.
constexpr EnemyStart part(int hp, int hitClass, int score) {
  return {.hp = hp, .hitClass = hitClass, .score = score, .deathSound = se::kBom2};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
// Each row gives the part type, its start, kSingle, its programme with the rule that it dies when
// its parent stops, and the function that sets its heading from the parent; the gun's turret alone
// starts shootable and active.
constexpr PartType kPartRows[] = {
    {t::gunShield,
     part(500, hitClass::shootable, 2000),
     kSingle,
     {nullptr, turretActs, partWreck, kGoes},
     activeWithParentsHeading},
    {t::batteryPlate,
     part(500, hitClass::untouchable, 5000),
     kSingle,
     {batteryTurretSetUp, batteryTurretActs, partWreck, kGoes},
     takeParentsHeading},
    {t::batteryBarrel,
     part(400, hitClass::untouchable, 5000),
     kSingle,
     {barrelSetUp, batteryBarrelActs, partWreck, kGoes},
     takeParentsHeading},
    {t::carrierHatch,
     part(500, hitClass::untouchable, 5000),
     kSingle,
     {hatchSetUp, hatchActs, partWreck, kGoes},
     facingBack},
    {t::hatchGun,
     part(400, hitClass::untouchable, 5000),
     kSingle,
     {barrelSetUp, twinBarrelActs, partWreck, kGoes},
     takeParentsHeading},
};

}  // namespace

// Vehicles are registered by type, and their parts through the row table.
void registerArmouredGuns() {
  registerProgramme(t::armouredGun, kArmouredGun);
  registerProgramme(t::battery, kBattery);
  registerProgramme(t::troopCarrier, kTroopCarrier);
  registerParts(kPartRows);
}
