/*
 * Holds the root and part catalogue tables, which are both empty here, and looks entries up in
 * them by type with a linear scan. It also applies a catalogue row to an enemy slot: setUpRoot
 * starts the slot and hangs its parts, fireVolleys gates each volley on the slot's fire timer and
 * fires it, runDeath sends a DeathSpec to its death sequence, and beyondField tests whether the
 * enemy has left the field. Every helper reads and writes the shared enemies view by slot index.
 */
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

// Every root of the maps now runs a programme of its own: the table is kept,
// empty, for a type added later before its programme is written.
constexpr std::array<RootEntry, 0> kRoots{};

constexpr std::array<PartEntry, 0> kParts{};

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

// The root table is searched first, so a type listed in both tables gets its root links.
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

// The base angle stays 256 for Aim::Down. Bullet k is offset by (2k − (count − 1)) · spread / 2.
// For example, count 3 with spread 64 gives −64, 0 and +64, and count 2 gives −32 and +32. The
// product is taken before the halving, so only an odd product loses its half.
void fireVolley(int slot, const Volley& v, int ship) {
  int base = 256;
  if (v.aim == Aim::Ship) base = aimAtShip(slot, ship);
  // fireVolleys advances the timer before calling here, so each firing frame turns the spin by 8
  // units for each timer step since the last shot.
  if (v.aim == Aim::Spin) base = e.fireTimer[slot] * kSpinRate;
  // Sound n plays the nth shot effect counted from kShot1.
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

// The slot's type must be in kRoots, because the lookup result is dereferenced as it stands.
const RootEntry& rootEntryOf(int slot) { return *rootEntryFor(enemies.type[slot]); }

void fireVolleys(int slot, std::span<const Volley> volleys, int ship) {
  if (volleys.empty()) return;
  // The timer advances once per call even on frames when no volley fires, but only for enemies
  // that have volleys at all.
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % kFireTimerCycle;
  for (const Volley& v : volleys) {
    // This skip keeps the modulo operations below from dividing by zero.
    if (v.cycle <= 0 || v.gap <= 0) continue;
    // Take cycle 128, gap 4, burst 64 and offset 0: the volley fires at t = 0, 4, …, 60, which is
    // 16 shots, and then pauses for 64 frames.
    const int t = (e.fireTimer[slot] + v.offset) % v.cycle;
    if (t % v.gap != 0 || t >= v.burst) continue;
    // Ground enemies hold fire at no less than 128 pixels whatever their volley asks. Air enemies
    // use the volley's own hold, where 0 never holds.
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
    // With no death sequence, the slot and its whole group are freed in the same frame.
    case Death::None:
      e.state[slot] = objectState::free;
      freeGroup(slot);
      return;
  }
}

bool beyondField(int slot, bool includeTop) {
  // The values are widened to 64 bits so that multiplying the field edges and half-sizes by kPixel
  // cannot overflow int. The box counts as beyond the field only once its near edge passes the
  // margin.
  const int64_t x = e.x[slot], y = e.y[slot];
  const int64_t hw = int64_t{e.halfWidth[slot]} * kPixel, hh = int64_t{e.halfHeight[slot]} * kPixel;
  const int64_t m = kFieldMargin, side = kSideMargin;
  return x + hw < (fieldMinX - side) * kPixel || x - hw > (fieldMaxX + side) * kPixel ||
         y - hh > (fieldMaxY + m) * kPixel || (includeTop && y + hh < (fieldMinY - m) * kPixel);
}
