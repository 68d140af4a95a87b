#include "enemies/root_catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/catalogue_parts.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"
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

constexpr Volley kMissileCarrier[] = {
    fan(3, 48, 24, 1).every(128).holding(64).withSound(3),
    aimed(16, 10).every(256).bursts(8, 32).after(64),
};

// Part weapons.
constexpr Volley kPodFan[] = {fan(3, 32, 24, 1).every(160).bursts(10, 30)};
constexpr Volley kPodRing[] = {ring(8, 16, 4).every(256)};
constexpr Volley kWingShot[] = {aimed(24, 0).every(192).bursts(12, 36).after(96)};

// --- Part trees ----------------------------------------------------------------

namespace t = enemyType;

constexpr PartLink kSnakePods[] = {{t::snakePod, -24, 0}, {t::snakePod, 24, 0}, {t::snakePod, 0, 24}};
constexpr PartLink kTwinSpiralPods[] = {{t::twinSpiralPod, -56, 0}, {t::twinSpiralPod, 56, 0}};
constexpr PartLink kMissileCarrierParts[] = {{t::missilePod, -56, 0}, {t::missileTurret, 56, 0}};
constexpr PartLink kSprinklerPods[] = {{t::sprinklerPod, -48, 8}, {t::sprinklerPod, 48, 8}};
constexpr PartLink kFanShipPods[] = {{t::fanShipPod, -48, -16}, {t::fanShipPod, 48, -16}};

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
constexpr RootEntry kRootRows[] = {
    // type      family  hp  box      layer class score drops death         row frames sound movement
    {t::snake, kAir, 10, 32, 32, 4, 1, 500, 1, kPartExplosion, t::squadron, 4, 11, swoop(160, 240), kSnakePods, {}},
    {t::spinner, kAir, 100, 32, 32, 4, 10, 500, 4, kFall, t::squadron, 4, 11, weave(128, 720), {}, kSpinnerCross},
    {t::gunship, kAir, 400, 64, 64, 4, 10, 5000, 1, kFall, kOwnRow, 4, 13, hover(120, 360), {}, kGunship, false, false, true},
    {t::twinSpiral, kAir, 500, 32, 64, 4, 10, 50000, 2, kPartExplosion, kOwnRow, 2, 13, hover(100, 600), kTwinSpiralPods,
     kTwinSpiral},
    {t::lancer, kAir, 50, 32, 64, 4, 10, 3000, 1, kFall, kOwnRow, 4, 11, weave(128, 480), {}, kLancer, false, false, true},
    {t::mineLayer, kAir, 400, 32, 64, 4, 10, 5000, 2, kFall, kOwnRow, 4, 13, hover(128, 300), {}, kMineLayer},
    {t::sprinkler, kAir, 600, 32, 64, 4, 10, 35000, 10, kPartExplosion, kOwnRow, 4, 13, hover(114, 360), kSprinklerPods,
     kSprinkler},
    {t::wingGunner, kAir, 300, 32, 64, 4, 10, 5000, 8, kFall, kOwnRow, 4, 11, weave(128, 480), {}, kWingGunner},
    {t::fanShip, kAir, 1200, 32, 64, 4, 10, 40000, 10, kPartExplosion, kOwnRow, 2, 13, hover(160, 480), kFanShipPods,
     kFanShip},

    // The hangar sits on the ground but draws in the air pass above the tanks.
    {t::missileCarrier, kLarge, 500, 48, 48, 4, 1, 15000, 8, kPartExplosion, kOwnRow, 2, 13, hover(128, 480),
     kMissileCarrierParts, kMissileCarrier, false, false, true},
};

// The rows as the game reads them: each root's schedule type from the enemy
// types table, and its own image row where the table says kOwnRow.
template <size_t N>
constexpr std::array<RootEntry, N> completeRows(const RootEntry (&rows)[N]) {
  std::array<RootEntry, N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[i] = rows[i];
    out[i].scheduleType = scheduleTypeOf(rows[i].type);
    if (out[i].imageRow == kOwnRow) out[i].imageRow = rows[i].type;
  }
  return out;
}
constexpr auto kRoots = completeRows(kRootRows);

constexpr PartEntry kParts[] = {
    // type hp  box       class score  parts  volleys
    {t::snakePod, 32, 32, 32, 10, 500, {}, kPodFan},
    {t::twinSpiralPod, 300, 48, 48, 10, 50000, {}, kPodFan},
    {t::missilePod, 300, 32, 32, 10, 10000, {}, kPodFan},
    {t::missileTurret, 600, 48, 48, 10, 5000, {}, kPodRing},
    {t::sprinklerPod, 400, 48, 48, 10, 30000, {}, kPodFan},
    {t::fanShipPod, 500, 48, 48, 10, 50000, {}, kWingShot},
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
constexpr int kSideMargin = 256;      // vehicles enter from map columns beyond the field's sides
constexpr int kGroundHold = 128;      // ground guns never fire at a ship this close (pixels)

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
  startRoot(slot, {.hp = entry.hp,
                   .halfWidth = entry.halfWidth,
                   .halfHeight = entry.halfHeight,
                   .hitClass = entry.hitClass,
                   .score = entry.score,
                   .dropCount = entry.dropCount,
                   .drawLayer = entry.drawLayer,
                   .deathSound = entry.deathSound,
                   .imageRow = entry.imageRow});
  spawnParts(slot);
}

const RootEntry& rootEntryOf(int slot) { return *rootEntryFor(enemies.type[slot]); }

void fireVolleys(int slot, std::span<const Volley> volleys, int ship) {
  if (volleys.empty()) return;
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kFireTimerCycle;
  for (const Volley& v : volleys) {
    if (v.cycle <= 0 || v.gap <= 0) continue;
    const int t = (e.fireTimer[slot] + v.offset) % v.cycle;
    if (t % v.gap != 0 || t >= v.burst) continue;
    const int hold = e.drawLayer[slot] < drawLayer::air ? std::max(v.hold, kGroundHold) : v.hold;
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
      e.state[slot] = objectState::free;
      freeGroup(slot);
      return;
  }
}

bool beyondField(int slot, bool includeTop) {
  const int64_t x = e.x[slot], y = e.y[slot];
  const int64_t hw = int64_t{e.halfWidth[slot]} * kPixel, hh = int64_t{e.halfHeight[slot]} * kPixel;
  const int64_t m = kFieldMargin, side = kSideMargin;
  return x + hw < (fieldMinX - side) * kPixel || x - hw > (fieldMaxX + side) * kPixel ||
         y - hh > (fieldMaxY + m) * kPixel || (includeTop && y + hh < (fieldMinY - m) * kPixel);
}
