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

constexpr Volley kInterceptor[] = {
    fan(5, 8, 48, 7).every(128).bursts(8, 32).withSound(1),
    aimed(32, 0).every(128).bursts(16, 32).after(64),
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
constexpr Volley kWarship[] = {spiral(32, 16, 10).every(256).holding(64).withSound(3)};

// Part weapons.
constexpr Volley kSmallGun[] = {aimed(16, 0).every(128).bursts(8, 16).holding(128)};
constexpr Volley kTurretGun[] = {aimed(20, 1).every(192).bursts(8, 24).holding(96)};
constexpr Volley kPodRing[] = {ring(8, 16, 4).every(256)};
constexpr Volley kHeavyGun[] = {aimed(32, 9).every(96).bursts(6, 18)};
constexpr Volley kSideSpray[] = {downFan(4, 40, 20, 8).every(192).bursts(16, 32).after(48)};
constexpr Volley kCoreRing[] = {spiral(12, 16, 10).every(192).bursts(16, 48)};

// --- Part trees ----------------------------------------------------------------

namespace t = enemyType;

constexpr PartLink kDreadnoughtParts[] = {{t::dreadnoughtPod, 0, -96}, {t::dreadnoughtGun, 0, 96}, {t::dreadnoughtTower, -128, 0}, {t::dreadnoughtMine, 128, 0}};
constexpr PartLink kDreadnoughtCore[] = {{t::dreadnoughtCore, 0, 0}};
constexpr PartLink kBattleshipParts[] = {{t::battleshipBridge, 0, -256}, {t::battleshipKeel, 0, 96}, {t::battleshipWing, -176, 64}, {t::battleshipStern, 176, 64}, {t::battleshipStern, 0, 352}};
constexpr PartLink kBattleshipWing[] = {{t::wingBattery, 0, -96}, {t::wingGun, 0, 136}};
constexpr PartLink kBattleshipStern[] = {{t::sternDeck, 0, 0}};
constexpr PartLink kSternDeck[] = {{t::deckPlate, 0, 0}, {t::deckGun, 0, -128}, {t::deckTurret, 0, 128}};
constexpr PartLink kCrusherParts[] = {{t::crusherFoot, -72, 0}, {t::crusherFoot, 72, 0}, {t::crusherBody, 0, 64}, {t::crusherGun, 0, -56, 300}};
constexpr PartLink kCrusherFoot[] = {{t::crusherGun, 0, 40}};
constexpr PartLink kCrusherBody[] = {{t::crusherLeg, 0, 48}};
constexpr PartLink kWarshipParts[] = {{t::warshipGun, -64, 0}, {t::warshipPod, 64, 0}, {t::warshipBattery, 0, 64}, {t::hulk, 0, -64}};
constexpr PartLink kWarshipBow[] = {{t::bowGun, -48, 0}};
constexpr PartLink kCoreParts[] = {{t::corePod, 0, -80}, {t::corePod, -70, 40}, {t::corePod, 70, 40}, {t::coreShell, 0, 112}};
constexpr PartLink kCoreShell[] = {{t::coreShellGun, 0, 72}};

// --- Roots ---------------------------------------------------------------------

constexpr DeathSpec kFall{Death::Fall, 0, 40};
constexpr DeathSpec kPartExplosion{Death::PartExplosion, 0, 0};
constexpr DeathSpec groundWreck(int margin, int frames) { return {Death::GroundWreck, margin, frames}; }
constexpr DeathSpec groundWreckGroup(int margin, int frames) { return {Death::GroundWreckGroup, margin, frames}; }

constexpr Movement weave(int holdY, int frames) { return {Motion::Weave, holdY, frames}; }
constexpr Movement hover(int holdY, int frames) { return {Motion::Hover, holdY, frames}; }
constexpr Movement kRide{Motion::Ride};
constexpr Movement drive(int speed, int frames) { return {Motion::Drive, 0, 0, false, speed, frames}; }

constexpr auto kAir = Family::AirFighter;
constexpr auto kGround = Family::GroundTurret;
constexpr auto kArmoured = Family::ArmouredCarrier;
constexpr auto kLarge = Family::LargeCarrier;

constexpr RootEntry kRootRows[] = {
    // type      family  hp  box      layer class score drops death         row frames sound movement
    {t::interceptor, kAir, 800, 64, 64, 4, 10, 20000, 1, kFall, kOwnRow, 4, 13, weave(144, 480), {}, kInterceptor, false, false,
     true},

    {t::dreadnought, kArmoured, 15000, 96, 64, 3, 1, 300000, 32, groundWreckGroup(400, 90), kOwnRow, 1, 14, kRide,
     kDreadnoughtParts, kDreadnought},
    {t::crusher, kArmoured, 400, 64, 64, 3, 1, 20000, 10, groundWreckGroup(64, 90), kOwnRow, 1, 13, kRide, kCrusherParts,
     {}},

    // The hangar sits on the ground but draws in the air pass above the tanks.
    {t::battleship, kLarge, 10000, 96, 384, 4, 1, 1000000, 32, kPartExplosion, kOwnRow, 1, 14, hover(96, 1800),
     kBattleshipParts, kBattleship},
    {t::warship, kLarge, 3000, 48, 48, 4, 1, 15000, 8, kPartExplosion, kOwnRow, 1, 14, weave(144, 1800), kWarshipParts,
     kWarship, true},
    {t::spinningCore, kLarge, 10000, 32, 32, 4, 1, 0, 0, {Death::None, 0, 0}, kOwnRow, 1, 14, hover(240, 2100), kCoreParts, {},
     true, true},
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
    {t::dreadnoughtPod, 2000, 96, 96, 1, 20000, {}, kPodRing},
    {t::dreadnoughtGun, 2000, 64, 64, 1, 20000, {}, kHeavyGun, true},
    {t::dreadnoughtTower, 2000, 48, 48, 1, 50000, kDreadnoughtCore, kTurretGun, true},
    {t::dreadnoughtCore, 0, 32, 32, 1, 10000, {}, {}},
    {t::dreadnoughtMine, 120, 8, 8, 1, 20000, {}, kSmallGun},
    {t::battleshipBridge, 2000, 192, 256, 1, 100000, {}, kPodRing},
    {t::battleshipKeel, 2000, 96, 384, 1, 20000, {}, {}},
    {t::battleshipWing, 1800, 96, 256, 1, 20000, kBattleshipWing, {}},
    {t::wingBattery, 1800, 128, 128, 1, 20000, {}, kSideSpray},
    {t::wingGun, 800, 48, 96, 1, 20000, {}, kHeavyGun},
    {t::battleshipStern, 3000, 144, 192, 1, 20000, kBattleshipStern, {}},
    {t::sternDeck, 2200, 96, 192, 1, 20000, kSternDeck, {}},
    {t::deckGun, 1800, 128, 64, 1, 20000, {}, kSideSpray},
    {t::deckTurret, 1200, 128, 128, 1, 100, {}, {}},
    {t::deckPlate, 1800, 128, 192, 1, 100, {}, {}},
    {t::crusherFoot, 200, 48, 48, 1, 100000, kCrusherFoot, {}},
    {t::crusherBody, 700, 48, 48, 1, 10000, kCrusherBody, {}},
    {t::crusherLeg, 100, 48, 48, 1, 20000, kCrusherFoot, {}},
    {t::crusherGun, 64, 48, 48, 1, 2000, {}, kSmallGun},
    {t::warshipGun, 2000, 48, 48, 1, 40000, kWarshipBow, kHeavyGun, true},
    {t::warshipPod, 2500, 48, 48, 1, 20000, {}, kHeavyGun, true},
    {t::bowGun, 2000, 48, 48, 1, 10000, {}, {}},
    {t::warshipBattery, 1500, 48, 48, 1, 30000, {}, kSideSpray},
    {t::hulk, 800, 32, 32, 1, 100, {}, {}},
    {t::corePod, 4000, 28, 28, 10, 70000, {}, kCoreRing},
    {t::coreShell, 7000, 64, 64, 1, 20000, kCoreShell, {}},
    {t::coreShellGun, 6000, 64, 48, 1, 10000, {}, kHeavyGun},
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
