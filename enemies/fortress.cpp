#include "enemies/fortress.h"

#include "assets/tables/enemy_types.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kAboveCell = 0x20000;
constexpr int kTurrets = 4, kCorner = 80;  // pixels from the centre on both axes

constexpr EnemyStart kStart{.hp = 800,
                            .halfWidth = 64,
                            .halfHeight = 64,
                            .hitClass = hitClass::shootable,
                            .score = 10000,
                            .dropCount = 8,
                            .drawLayer = drawLayer::raised,
                            .deathSound = se::kBom4};

// The spiral: 64 bullets from a small circle, each turned a little further
// and a little faster, leaving in eight waves.
constexpr int kCycle = 256, kHold = 96, kSpiral = 64, kSpiralStep = 64, kSpiralTurn = 16;
constexpr int kSpiralRadius = tableUnits(20), kSpiralSpeed = 32, kSpeedStep = 4, kWaveDelay = 2,
              kSpiralKind = bulletKind::boomerang;

void setUp(int slot, int) {
  e.y[slot] -= kAboveCell;
  startRoot(slot, kStart);
  for (int i = 0; i < kTurrets; ++i) spawnChild(+1, slot, t::fortressTurret, i, 0);
}

void acts(int slot, int ship) {
  if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kHold, ship)) {
    playShot(1);
    for (int b = 0; b < kSpiral; ++b)
      fireFrom(pointFrom(slot, kSpiralRadius, kSpiralStep * b), 128 + kSpiralTurn * b,
               kSpiralSpeed + kSpeedStep * (b % 8), kSpiralKind, kWaveDelay * (b % 8), true);
  }
  rideCameraLayer(slot);
  if (beyondVehicleBounds(slot)) leaveWithGroup(slot);
}

void falls(int slot, int) {
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  e.frame[slot] = 1;
  groundWreckGroupDeath(slot, 64, 120);
}

// ---- 26: a corner turret ------------------------------------------------------------
// Fires a line of eight aimed bullets, the slow ones first.

constexpr int kTurretCycle = 128, kTurretHold = 128, kLine = 8, kLineSpeed = 8, kLineStep = 4,
              kLineKind = bulletKind::round;

void turretPlaced(int slot, int, int index) {
  e.anchorX[slot] = (index % 2 == 0 ? -kCorner : kCorner) * kPixel;
  e.anchorY[slot] = (index < 2 ? -kCorner : kCorner) * kPixel;
}

void turretActs(int slot, int ship) {
  followParent(slot, e.anchorX[slot], e.anchorY[slot]);
  const int aim = aimAtShip(slot, ship);
  e.heading[slot] = aim;
  e.drawAngle[slot] = normAngle(aim + 256);
  if (stepFireTimer(slot, kTurretCycle) != 0 || shipWithin(slot, kTurretHold, ship)) return;
  playShot(5);
  for (int c = 0; c < kLine; ++c)
    fireFrom({e.x[slot], e.y[slot]}, aim, kLineSpeed + kLineStep * c, kLineKind, kLineStep * c, true);
}

void turretFalls(int slot, int) {
  sprinkleDeathSparks(slot);
  e.frame[slot] = 1;
  groundWreckDeath(slot, 64, 90);
}

constexpr Programme kFortress{setUp, acts, falls};

// The turrets' size and strength are not the fortress's to say: a small
// armoured gun, shootable from the start, worth a few thousand points.
constexpr PartType kPartRows[] = {
    {t::fortressTurret,
     {.hp = 300, .hitClass = hitClass::shootable, .score = 3000, .deathSound = se::kBom2},
     kSingle,
     {nullptr, turretActs, turretFalls, ParentRule::diesWhenParentStops},
     turretPlaced},
};

}  // namespace

void registerFortress() {
  registerProgramme(t::fortress, kFortress);
  registerParts(kPartRows);
}
