/*
 * Ground convoy cars, a standing emplacement that shares their start values and wreck, and the gun
 * each carries, plus the road test that steers the cars. A convoy's set-up lifts it above its cell
 * and starts it as a root. It then takes heading and delay from its map byte, mounts a gun and
 * clones four copies, each with a gun. Each frame a car stays untouchable until its gun has fallen
 * and rides the camera's scroll layer. A moving car also drives, turns where the road ends ahead,
 * and leaves with its group beyond the vehicle bounds. A gun follows its car by its anchor
 * offsets, fires in bursts and dies once its car stops being active.
 */
#include "enemies/road_convoy.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/scroll_layers.h"
#include "world/stage_map.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kAboveCell = 0x20000;  // ground enemies stand 128 pixels above their cell
// driveAlong multiplies this by the table values.
constexpr int kSpeed = 12;           // param: eighths of a pixel per frame
constexpr int kLookAhead = 32;       // frames: how far ahead the driver looks for the road
constexpr int kRoadTurn = 64;        // angle units turned where the road ends
constexpr int kCars = 5;             // the leader and four copies
constexpr int kCopySpacing = 48, kCopyExtra = 16;
constexpr int kLeaderGunHp = 30, kCopyGunHp = 20, kEmplacementGunHp = 40;
constexpr int kGunIndex = 0;
constexpr int kWreckMargin = 64, kWreckBurstFrames = 30;

constexpr EnemyStart kStart{.hp = 80,
                            .hitClass = hitClass::untouchable,
                            .score = 1000,
                            .dropCount = 1,
                            .drawLayer = drawLayer::raised,
                            .deathSound = se::kBom2};

// The gun sits on the car's centre and shares its group.
void mountGun(int car, int hp) {
  // The search for the gun's slot starts just after the car's slot; with no free slot the car
  // carries no gun.
  const int gun = findFreeEnemy(car + 1);
  if (!isEnemySlot(gun)) return;
  attachPart(kGunIndex, gun, car, 0, 0, t::groundGun, hp, t::groundGun);
  e.x[gun] = e.x[car];
  e.y[gun] = e.y[car];
}

void convoySetUp(int slot, int) {
  // Done before startRoot, which keeps the position.
  e.y[slot] -= kAboveCell;
  startRoot(slot, kStart);
  e.param[slot] = kSpeed;
  const int p = e.spawnParam[slot];
  e.heading[slot] = headingFromMapByte(p);
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  // Must be set before cloneColumn, which reads the leader's `timer` as the column's base delay.
  e.timer[slot] = startDelayFromMapByte(p);
  // The leader's gun is placed before the copies take slots.
  mountGun(slot, kLeaderGunHp);
  // With a leader delay of 60 and kCopyExtra 16, copy 1's timer gains 60 + 16, plus 1 when its
  // slot lies after the leader's.
  cloneColumn(slot, kCars, kCopySpacing, kCopyExtra, [](int copy) { mountGun(copy, kCopyGunHp); });
}

void emplacementSetUp(int slot, int) {
  e.y[slot] -= kAboveCell;
  startRoot(slot, kStart);
  mountGun(slot, kEmplacementGunHp);
}

// Armour: the car can be shot once its gun is gone.
void exposeWithoutGun(int slot) {
  // Once shootable, the class is never set back.
  if (e.hitClass[slot] == hitClass::untouchable && partFallen(slot, kGunIndex)) e.hitClass[slot] = hitClass::shootable;
}

void leaveBeyondBounds(int slot) {
  if (beyondVehicleBounds(slot)) leaveWithGroup(slot);
}

void convoyActs(int slot, int) {
  exposeWithoutGun(slot);
  if (waitingToStart(slot)) {
    // Riding the layer while waiting keeps a parked car fixed to its cell as the ground scrolls.
    rideCameraLayer(slot);
    return;
  }
  driveAlong(slot, e.param[slot], e.heading[slot]);
  rideCameraLayer(slot);
  // The driver looks 32 frames ahead and turns where the road ends.
  if (!roadAt(e.x[slot] + kLookAhead * e.vx[slot], e.y[slot] + kLookAhead * e.vy[slot])) {
    // Heading and velocity are both updated in the same frame. If the new heading also runs off
    // the road, the next frame turns another 64, for example 256 to 320 to 384.
    e.heading[slot] = normAngle(e.heading[slot] + kRoadTurn);
    driveAlong(slot, e.param[slot], e.heading[slot]);
  }
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  leaveBeyondBounds(slot);
}

void emplacementActs(int slot, int) {
  exposeWithoutGun(slot);
  rideCameraLayer(slot);
  leaveBeyondBounds(slot);
}

void carWreck(int slot, int) {
  sprinkleDeathSparks(slot);
  // The wreck moves down to the ground layer, below raised vehicles.
  e.drawLayer[slot] = drawLayer::ground;
  groundWreckGroupDeath(slot, kWreckMargin, kWreckBurstFrames);
}

// ---- 9: the gun -------------------------------------------------------------------

constexpr int kGunCycle = 256, kGunGap = 8, kGunPhase = 2, kGunBurst = 64;
constexpr int kGunHold = 128, kGunMuzzle = tableUnits(30), kGunSpeed = 24, kGunKind = bulletKind::rice;

void gunActs(int slot, int ship) {
  e.frame[slot] = 0;
  const int car = parentOf(slot);
  // Placed from the car's position every frame, so the gun never lags behind a moving car.
  e.x[slot] = e.x[car] + e.anchorX[slot];
  e.y[slot] = e.y[car] + e.anchorY[slot];
  const int aim = aimAtShip(slot, ship);
  e.heading[slot] = e.drawAngle[slot] = aim;
  const int ft = stepFireTimer(slot, kGunCycle);
  // Shots fall at ft 2, 10, … 58, so eight per 256-frame cycle. None are fired while the ship is
  // within 128 pixels.
  if (ft % kGunGap != kGunPhase || ft >= kGunBurst || shipWithin(slot, kGunHold, ship)) return;
  fireFrom(pointFrom(slot, kGunMuzzle, aim), aim, kGunSpeed, kGunKind, 0, false);
}

void gunWreck(int slot, int) { wreckDeath(slot); }

constexpr Programme kConvoy{convoySetUp, convoyActs, carWreck};
constexpr Programme kEmplacement{emplacementSetUp, emplacementActs, carWreck};
// With no set-up step, the dispatch simply turns the gun active; the parent rule frees it into
// dying once its car is no longer active.
constexpr Programme kGroundGun{nullptr, gunActs, gunWreck, ParentRule::diesWhenParentStops};

}  // namespace

bool roadAt(int x, int y) {
  const int layer = cameraScrollSlot();
  // A cell is 0x10000 position units, and adding 0x8000 rounds to the nearest cell. The column is
  // counted from the view's centre column, offset by the layer's scroll.
  const int column = (((mapViewColumns - 1) / 2) * 0x10000 - scrollLayers.x[layer] + x + 0x8000) / 0x10000;
  const int row = (y - scrollLayers.y[layer] + 0x8000) / 0x10000;
  // Points outside the map, or a layer beyond the map's layers, count as road, so no car turns
  // there.
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows || layer >= kMapLayers) return true;
  return stageMap.cell[column][row][layer] != kMapEmpty;
}

void registerRoadConvoy() {
  registerProgramme(t::convoy, kConvoy);
  registerProgramme(t::emplacement, kEmplacement);
  registerProgramme(t::groundGun, kGroundGun);
}
