#include "enemies/root_catalogue.h"

#include <algorithm>
#include <cstdint>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/catalogue_parts.h"
#include "enemies/death_sequences.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

// --- Volleys -------------------------------------------------------------------
// Stage 1 and 2 enemies are the first a new player meets: short bursts, slow
// bullets and long pauses. Later stages fire denser patterns.

constexpr Volley kSpinnerCross[] = {spiral(4, 24, 7).every(128).bursts(8, 48).withSound(4)};
constexpr Volley kGunship[] = {
    fan(5, 32, 32, 0).every(128).bursts(30, 64).withSound(4),
    aimed(40, 0).every(128).bursts(4, 16).after(64).stretching(2),
    ring(16, 20, 1).every(256).after(128).withSound(1),
};
constexpr Volley kTwinSpiral[] = {spiral(6, 32, 1).every(256).bursts(4, 128)};
constexpr Volley kLancer[] = {aimed(48, 6).every(256).bursts(16, 128).holding(64).withSound(5)};
constexpr Volley kInterceptor[] = {
    fan(5, 8, 48, 7).every(128).bursts(8, 32).withSound(1),
    aimed(32, 0).every(128).bursts(16, 32).after(64),
};
constexpr Volley kOrbiter[] = {spiral(16, 16, 1).every(256).bursts(8, 24).holding(128).withSound(1)};
constexpr Volley kMineLayer[] = {
    downFan(5, 48, 20, 4).every(128).holding(64).withSound(3),
    ring(32, 18, 1).every(256).after(64).holding(128).withSound(1),
};
constexpr Volley kSprinkler[] = {downFan(2, 64, 16, 0).every(256).bursts(4, 128)};
constexpr Volley kWingGunner[] = {
    fan(5, 48, 32, 1).every(64).holding(64).withSound(3),
    ring(16, 16, 1).every(256).after(128).holding(128),
};
constexpr Volley kFanShip[] = {downFan(3, 32, 32, 8).every(256).bursts(8, 96)};

constexpr Volley kCrawler[] = {fan(3, 24, 16, 1).every(128).bursts(8, 24).holding(128)};
constexpr Volley kTankColumn[] = {aimed(24, 8).every(128).bursts(12, 36).holding(64)};
constexpr Volley kDepot[] = {ring(8, 24, 4).every(256).holding(64)};
constexpr Volley kSiegeTank[] = {
    aimed(48, 16).every(128).holding(128).withSound(1),
    fan(3, 32, 16, 1).every(128).bursts(16, 48).after(64).holding(64),
};
constexpr Volley kFortress[] = {spiral(16, 24, 1).every(256).bursts(8, 32).holding(96).withSound(1)};
constexpr Volley kArmouredGun[] = {aimed(16, 1).every(128).bursts(6, 36).holding(128).stretching(3)};
constexpr Volley kBattery[] = {
    fan(3, 48, 16, 1).every(256).bursts(16, 48).holding(128),
    aimed(24, 4).every(128).after(64).holding(128).stretching(2),
};
constexpr Volley kDreadnought[] = {
    downFan(5, 16, 16, 7).every(64).bursts(12, 36).withSound(1),
    aimed(8, 23).every(256).after(100).withSound(4),
    ring(16, 40, 1).every(256).after(200).withSound(5),
};
constexpr Volley kBattleship[] = {
    downFan(5, 16, 40, 8).every(128).bursts(8, 32).withSound(5),
    ring(16, 24, 10).every(256).after(64).withSound(1),
};
constexpr Volley kAircraft[] = {
    downFan(2, 128, 16, 4).every(64).bursts(16, 32).holding(128),
    ring(12, 16, 1).every(512).after(256).withSound(1),
};
constexpr Volley kEscortLeader[] = {
    aimed(20, 0).every(256).bursts(8, 24),
    downFan(3, 64, 16, 1).every(256).after(128),
};
constexpr Volley kMissileCarrier[] = {
    fan(3, 48, 24, 1).every(128).holding(64).withSound(3),
    aimed(16, 10).every(256).bursts(8, 32).after(64),
};
constexpr Volley kWarship[] = {spiral(32, 16, 10).every(256).holding(64).withSound(3)};

// Part weapons.
constexpr Volley kSmallGun[] = {aimed(16, 0).every(128).bursts(8, 16).holding(128)};
constexpr Volley kTurretGun[] = {aimed(20, 1).every(192).bursts(8, 24).holding(96)};
constexpr Volley kShieldGun[] = {fan(3, 40, 20, 8).every(160).holding(128).withSound(1)};
constexpr Volley kPodFan[] = {fan(3, 32, 24, 1).every(160).bursts(10, 30)};
constexpr Volley kPodRing[] = {ring(8, 16, 4).every(256)};
constexpr Volley kHeavyGun[] = {aimed(32, 9).every(96).bursts(6, 18)};
constexpr Volley kWingShot[] = {aimed(24, 0).every(192).bursts(12, 36).after(96)};
constexpr Volley kSideSpray[] = {downFan(4, 40, 20, 8).every(192).bursts(16, 32).after(48)};
constexpr Volley kCoreRing[] = {spiral(12, 16, 10).every(192).bursts(16, 48)};

// --- Part trees ----------------------------------------------------------------

constexpr PartLink kSnakePods[] = {{2, -24, 0}, {2, 24, 0}, {2, 0, 24}};
constexpr PartLink kConvoyGun[] = {{9, 0, 0, 30}};
constexpr PartLink kEmplacementGun[] = {{9, 0, 0, 40}};
constexpr PartLink kFortressTurrets[] = {{26, -80, -80}, {26, 80, -80}, {26, -80, 80}, {26, 80, 80}};
constexpr PartLink kGunShield[] = {{28, 0, 32}};
constexpr PartLink kBatteryPlate[] = {{30, 0, -32}};
constexpr PartLink kBatteryBarrel[] = {{31, 0, 56}};
constexpr PartLink kCarrierHatch[] = {{33, 0, -40}};
constexpr PartLink kCarrierGun[] = {{34, 0, 72}};
constexpr PartLink kDreadnoughtParts[] = {{44, 0, -96}, {45, 0, 96}, {48, -128, 0}, {50, 128, 0}};
constexpr PartLink kDreadnoughtCore[] = {{49, 0, 0}};
constexpr PartLink kTwinSpiralPods[] = {{53, -56, 0}, {53, 56, 0}};
constexpr PartLink kBattleshipParts[] = {{56, 0, -256}, {57, 0, 96}, {58, -176, 64}, {61, 176, 64}, {61, 0, 352}};
constexpr PartLink kBattleshipWing[] = {{59, 0, -96}, {60, 0, 136}};
constexpr PartLink kBattleshipStern[] = {{62, 0, 0}};
constexpr PartLink kSternDeck[] = {{65, 0, 0}, {63, 0, -128}, {64, 0, 128}};
constexpr PartLink kOrbiterPods[] = {{89, -48, 0}, {89, 48, 0}};
constexpr PartLink kOrbiterTip[] = {{90, 0, 40}};
constexpr PartLink kAircraftParts[] = {{92, 0, 64}, {93, -112, -8}, {93, 112, -8}};
constexpr PartLink kAircraftWing[] = {{94, 0, -96}};
constexpr PartLink kWingGuns[] = {{95, 0, 176}, {96, 0, 96}};
constexpr PartLink kEscortWings[] = {{98, -96, 8}, {98, 96, 8}};
constexpr PartLink kEscortWing[] = {{99, 0, 56}, {100, 0, -56}};
constexpr PartLink kEscortTail[] = {{101, 0, -48}};
constexpr PartLink kMissileCarrierParts[] = {{104, -56, 0}, {105, 56, 0}};
constexpr PartLink kCrusherParts[] = {{111, -72, 0}, {111, 72, 0}, {112, 0, 64}, {114, 0, -56, 300}};
constexpr PartLink kCrusherFoot[] = {{114, 0, 40}};
constexpr PartLink kCrusherBody[] = {{113, 0, 48}};
constexpr PartLink kWarshipParts[] = {{116, -64, 0}, {117, 64, 0}, {119, 0, 64}, {120, 0, -64}};
constexpr PartLink kWarshipBow[] = {{118, -48, 0}};
constexpr PartLink kSprinklerPods[] = {{123, -48, 8}, {123, 48, 8}};
constexpr PartLink kFanShipPods[] = {{130, -48, -16}, {130, 48, -16}};
constexpr PartLink kCoreParts[] = {{132, 0, -80}, {132, -70, 40}, {132, 70, 40}, {133, 0, 112}};
constexpr PartLink kCoreShell[] = {{134, 0, 72}};

// --- Roots ---------------------------------------------------------------------

constexpr DeathSpec kFall{Death::Fall, 0, 40};
constexpr DeathSpec kPartExplosion{Death::PartExplosion, 0, 0};
constexpr DeathSpec groundWreck(int margin, int frames) { return {Death::GroundWreck, margin, frames}; }
constexpr DeathSpec groundWreckGroup(int margin, int frames) { return {Death::GroundWreckGroup, margin, frames}; }

constexpr Movement weave(int holdY, int frames) { return {Motion::Weave, holdY, frames}; }
constexpr Movement swoop(int holdY, int frames) { return {Motion::Swoop, holdY, frames, true}; }
constexpr Movement hover(int holdY, int frames) { return {Motion::Hover, holdY, frames}; }
constexpr Movement kRide{Motion::Ride};
constexpr Movement drive(int speed, int frames) { return {Motion::Drive, 0, 0, false, speed, frames}; }

constexpr auto kAir = Family::AirFighter;
constexpr auto kGround = Family::GroundTurret;
constexpr auto kArmoured = Family::ArmouredCarrier;
constexpr auto kLarge = Family::LargeCarrier;

// Types 1..3 have no pictures of their own: they borrow the fighter's (row 0).
constexpr RootEntry kRoots[] = {
    // type sched family  hp  box      layer class score drops death         row frames sound movement
    {1, 1, kAir, 10, 32, 32, 4, 1, 500, 1, kPartExplosion, 0, 4, 11, swoop(160, 240), kSnakePods, {}},
    {3, 2, kAir, 100, 32, 32, 4, 10, 500, 4, kFall, 0, 4, 11, weave(128, 720), {}, kSpinnerCross},
    {51, 36, kAir, 400, 64, 64, 4, 10, 5000, 1, kFall, 51, 4, 13, hover(120, 360), {}, kGunship, false, false, true},
    {52, 37, kAir, 500, 32, 64, 4, 10, 50000, 2, kPartExplosion, 52, 2, 13, hover(100, 600), kTwinSpiralPods,
     kTwinSpiral},
    {54, 38, kAir, 50, 32, 64, 4, 10, 3000, 1, kFall, 54, 4, 11, weave(128, 480), {}, kLancer, false, false, true},
    {66, 39, kAir, 800, 64, 64, 4, 10, 20000, 1, kFall, 66, 4, 13, weave(144, 480), {}, kInterceptor, false, false,
     true},
    {88, 16, kAir, 400, 32, 64, 4, 1, 8000, 8, kFall, 88, 1, 13, hover(128, 900), kOrbiterPods, kOrbiter},
    {102, 20, kAir, 400, 32, 64, 4, 10, 5000, 2, kFall, 102, 4, 13, hover(128, 300), {}, kMineLayer},
    {122, 34, kAir, 600, 32, 64, 4, 10, 35000, 10, kPartExplosion, 122, 4, 13, hover(114, 360), kSprinklerPods,
     kSprinkler},
    {124, 22, kAir, 300, 32, 64, 4, 10, 5000, 8, kFall, 124, 4, 11, weave(128, 480), {}, kWingGunner},
    {129, 23, kAir, 1200, 32, 64, 4, 10, 40000, 10, kPartExplosion, 129, 2, 13, hover(160, 480), kFanShipPods,
     kFanShip},

    {8, 128, kGround, 80, 32, 32, 3, 1, 1000, 1, groundWreckGroup(64, 30), 8, 4, 12, drive(12, 0), kConvoyGun, {}},
    {10, 129, kGround, 80, 32, 32, 3, 1, 1000, 1, groundWreckGroup(64, 30), 10, 4, 12, kRide, kEmplacementGun, {}},
    {12, 161, kGround, 300, 32, 32, 3, 2, 1000, 1, groundWreck(64, 30), 12, 4, 12, drive(8, 0), {}, kCrawler},
    {13, 131, kGround, 80, 32, 32, 3, 2, 1000, 1, groundWreck(64, 30), 13, 2, 12, drive(12, 0), {}, kTankColumn},
    {18, 144, kGround, 150, 32, 32, 3, 2, 10000, 1, groundWreck(64, 30), 18, 5, 12, kRide, {}, kDepot},
    {24, 162, kGround, 500, 64, 64, 3, 2, 3000, 5, groundWreck(64, 90), 24, 4, 13, kRide, {}, kSiegeTank},
    {25, 163, kGround, 800, 64, 64, 3, 2, 10000, 8, groundWreckGroup(64, 120), 25, 2, 14, kRide, kFortressTurrets,
     kFortress},

    {27, 178, kArmoured, 1000, 64, 64, 3, 1, 3000, 5, groundWreck(64, 90), 27, 2, 13, kRide, kGunShield,
     kArmouredGun},
    {29, 177, kArmoured, 800, 64, 80, 3, 1, 15000, 5, groundWreck(64, 90), 29, 2, 13, kRide, kBatteryPlate,
     kBattery},
    {32, 176, kArmoured, 800, 64, 80, 3, 1, 20000, 5, groundWreck(64, 90), 32, 2, 13, drive(22, 80), kCarrierHatch,
     {}},
    {43, 164, kArmoured, 15000, 96, 64, 3, 1, 300000, 32, groundWreckGroup(400, 90), 43, 1, 14, kRide,
     kDreadnoughtParts, kDreadnought},
    {110, 21, kArmoured, 400, 64, 64, 3, 1, 20000, 10, groundWreckGroup(64, 90), 110, 1, 13, kRide, kCrusherParts,
     {}},

    // The hangar sits on the ground but draws in the air pass above the tanks.
    {42, 180, kLarge, 1000, 100, 100, 4, 2, 10000, 8, groundWreckGroup(128, 60), 42, 1, 14, kRide, {}, {}},
    {55, 165, kLarge, 10000, 96, 384, 4, 1, 1000000, 32, kPartExplosion, 55, 1, 14, hover(96, 1800),
     kBattleshipParts, kBattleship},
    {91, 32, kLarge, 3000, 64, 64, 4, 1, 20000, 16, kPartExplosion, 91, 1, 14, hover(150, 1200), kAircraftParts,
     kAircraft, true},
    {97, 17, kLarge, 1200, 32, 64, 4, 1, 5000, 8, kPartExplosion, 97, 1, 13, hover(128, 720), kEscortWings,
     kEscortLeader},
    {103, 19, kLarge, 500, 48, 48, 4, 1, 15000, 8, kPartExplosion, 103, 2, 13, hover(128, 480),
     kMissileCarrierParts, kMissileCarrier, false, false, true},
    {115, 33, kLarge, 3000, 48, 48, 4, 1, 15000, 8, kPartExplosion, 115, 1, 14, weave(144, 1800), kWarshipParts,
     kWarship, true},
    {131, 35, kLarge, 10000, 32, 32, 4, 1, 0, 0, {Death::None, 0, 0}, 131, 1, 14, hover(240, 2100), kCoreParts, {},
     true, true},
};

constexpr PartEntry kParts[] = {
    // type hp  box       class score  parts  volleys
    {2, 32, 32, 32, 10, 500, {}, kPodFan},
    {9, 30, 16, 16, 2, 100, {}, kSmallGun, true},
    {26, 300, 32, 32, 2, 3000, {}, kTurretGun, true},
    {28, 500, 32, 32, 2, 2000, {}, {}},
    {30, 500, 32, 32, 1, 5000, kBatteryBarrel, {}},
    {31, 400, 32, 32, 1, 5000, {}, kShieldGun},
    {33, 500, 32, 32, 1, 5000, kCarrierGun, {}},
    {34, 400, 32, 32, 1, 5000, {}, kTurretGun, true},
    {44, 2000, 96, 96, 1, 20000, {}, kPodRing},
    {45, 2000, 64, 64, 1, 20000, {}, kHeavyGun, true},
    {48, 2000, 48, 48, 1, 50000, kDreadnoughtCore, kTurretGun, true},
    {49, 0, 32, 32, 1, 10000, {}, {}},
    {50, 120, 8, 8, 1, 20000, {}, kSmallGun},
    {53, 300, 48, 48, 10, 50000, {}, kPodFan},
    {56, 2000, 192, 256, 1, 100000, {}, kPodRing},
    {57, 2000, 96, 384, 1, 20000, {}, {}},
    {58, 1800, 96, 256, 1, 20000, kBattleshipWing, {}},
    {59, 1800, 128, 128, 1, 20000, {}, kSideSpray},
    {60, 800, 48, 96, 1, 20000, {}, kHeavyGun},
    {61, 3000, 144, 192, 1, 20000, kBattleshipStern, {}},
    {62, 2200, 96, 192, 1, 20000, kSternDeck, {}},
    {63, 1800, 128, 64, 1, 20000, {}, kSideSpray},
    {64, 1200, 128, 128, 1, 100, {}, {}},
    {65, 1800, 128, 192, 1, 100, {}, {}},
    {89, 300, 32, 32, 10, 10000, kOrbiterTip, kPodFan},
    {90, 100, 32, 32, 10, 10000, {}, {}},
    {92, 1800, 32, 64, 10, 5000, {}, kHeavyGun},
    {93, 1500, 64, 128, 10, 30000, kAircraftWing, {}},
    {94, 600, 32, 32, 10, 20000, kWingGuns, kWingShot},
    {95, 600, 32, 32, 10, 20000, {}, {}},
    {96, 600, 32, 32, 10, 5000, {}, kPodRing},
    {98, 500, 32, 48, 10, 80000, kEscortWing, {}},
    {99, 200, 32, 32, 10, 20000, {}, kWingShot},
    {100, 400, 32, 32, 10, 50000, kEscortTail, kSideSpray},
    {101, 400, 32, 32, 10, 50000, {}, {}},
    {104, 300, 32, 32, 10, 10000, {}, kPodFan},
    {105, 600, 48, 48, 10, 5000, {}, kPodRing},
    {111, 200, 48, 48, 1, 100000, kCrusherFoot, {}},
    {112, 700, 48, 48, 1, 10000, kCrusherBody, {}},
    {113, 100, 48, 48, 1, 20000, kCrusherFoot, {}},
    {114, 64, 48, 48, 1, 2000, {}, kSmallGun},
    {116, 2000, 48, 48, 1, 40000, kWarshipBow, kHeavyGun, true},
    {117, 2500, 48, 48, 1, 20000, {}, kHeavyGun, true},
    {118, 2000, 48, 48, 1, 10000, {}, {}},
    {119, 1500, 48, 48, 1, 30000, {}, kSideSpray},
    {120, 800, 32, 32, 1, 100, {}, {}},
    {123, 400, 48, 48, 10, 30000, {}, kPodFan},
    {130, 500, 48, 48, 10, 50000, {}, kWingShot},
    {132, 4000, 28, 28, 10, 70000, {}, kCoreRing},
    {133, 7000, 64, 64, 1, 20000, kCoreShell, {}},
    {134, 6000, 64, 48, 1, 10000, {}, kHeavyGun},
};

}  // namespace

std::span<const RootEntry> rootCatalogue() { return kRoots; }
std::span<const PartEntry> partCatalogue() { return kParts; }

const RootEntry* rootEntryFor(int type) {
  for (const RootEntry& r : kRoots)
    if (r.type == type) return &r;
  return nullptr;
}

const PartEntry* partEntryFor(int type) {
  for (const PartEntry& p : kParts)
    if (p.type == type) return &p;
  return nullptr;
}

std::span<const PartLink> partLinksOf(int type) {
  if (const RootEntry* r = rootEntryFor(type)) return r->parts;
  if (const PartEntry* p = partEntryFor(type)) return p->parts;
  return {};
}

// --- Applying the catalogue --------------------------------------------------------

namespace {

const EnemyView& e = enemies;

constexpr int kFireTimerCycle = 0x10000;
constexpr int kSpinRate = 8;          // angle units per fire-timer step of a spinning volley
constexpr bool kIgnoreWalls = true;   // the catalogue's enemies stand in the open
constexpr int kFieldMargin = 64;      // pixels beyond the top or bottom before an enemy counts as gone
constexpr int kSideMargin = 256;
constexpr int kAirLayer = 4;
constexpr int kGroundHold = 128;      // ground guns never fire at a ship this close (pixels)      // vehicles enter from map columns beyond the field's sides

void fireVolley(int slot, const Volley& v, int ship) {
  int base = 256;
  if (v.aim == Aim::Ship) base = aimAtShip(slot, ship);
  if (v.aim == Aim::Spin) base = e.fireTimer[slot] * kSpinRate;
  if (v.sound > 0) playSe(se::kShot1 + v.sound - 1);
  for (int k = 0; k < v.count; ++k) {
    const int angle = normAngle(base + (2 * k - (v.count - 1)) * v.spread / 2);
    fireBullet(angle, e.x[slot], e.y[slot], v.speed + k * v.speedStep, v.kind, 0, kIgnoreWalls);
  }
}

}  // namespace


void setUpRoot(int slot, const RootEntry& entry) {
  resetSlot(enemyPool, slot);
  e.state[slot] = 2;
  e.hp[slot] = e.maxHp[slot] = entry.hp;
  e.halfWidth[slot] = entry.halfWidth;
  e.halfHeight[slot] = entry.halfHeight;
  e.drawLayer[slot] = entry.drawLayer;
  e.hitClass[slot] = entry.hitClass;
  e.score[slot] = entry.score;
  e.dropCount[slot] = entry.dropCount;
  e.imageRow[slot] = entry.imageRow;
  e.deathSound[slot] = entry.deathSound;
  e.heading[slot] = e.drawAngle[slot] = 0;
  e.groupId[slot] = newGroupSerial();
  spawnParts(slot);
}

void runRootFrame(int slot, int ship, RootStep setUp, RootStep act, RootStep die) {
  const RootEntry* entry = rootEntryFor(e.type[slot]);
  if (entry == nullptr) return;
  switch (e.state[slot]) {
    case 1: setUp(slot, ship, *entry); return;
    case 2: act(slot, ship, *entry); return;
    case 3: die(slot, ship, *entry); return;
    default: return;
  }
}

void fireVolleys(int slot, std::span<const Volley> volleys, int ship) {
  if (volleys.empty()) return;
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kFireTimerCycle;
  for (const Volley& v : volleys) {
    if (v.cycle <= 0 || v.gap <= 0) continue;
    const int t = (e.fireTimer[slot] + v.offset) % v.cycle;
    if (t % v.gap != 0 || t >= v.burst) continue;
    const int hold = e.drawLayer[slot] < kAirLayer ? std::max(v.hold, kGroundHold) : v.hold;
    if (hold > 0 && withinRadius(e.x[slot], e.y[slot], hold, player.x[ship], player.y[ship])) continue;
    fireVolley(slot, v, ship);
  }
}

void runDeath(int slot, const DeathSpec& death) {
  switch (death.kind) {
    case Death::Fall: fallDeath(slot, death.frames); return;
    case Death::BlowApart: blowApartDeath(slot, death.frames); return;
    case Death::Wreck: wreckDeath(slot); return;
    case Death::GroundWreck: groundWreckDeath(slot, death.margin, death.frames); return;
    case Death::GroundWreckGroup: groundWreckGroupDeath(slot, death.margin, death.frames); return;
    case Death::PartExplosion: partExplosionDeath(slot); return;
    case Death::None:
      e.state[slot] = 0;
      freeGroup(slot);
      return;
  }
}

bool beyondField(int slot, bool includeTop) {
  const int64_t x = e.x[slot], y = e.y[slot];
  const int64_t hw = int64_t{e.halfWidth[slot]} * 1024, hh = int64_t{e.halfHeight[slot]} * 1024;
  const int64_t m = kFieldMargin, side = kSideMargin;
  return x + hw < (fieldMinX - side) * 1024 || x - hw > (fieldMaxX + side) * 1024 ||
         y - hh > (fieldMaxY + m) * 1024 || (includeTop && y + hh < (fieldMinY - m) * 1024);
}
