// The catalogue of root enemies that enter from the schedule (other than the
// fighter squadron, the ground turret, the screen-holding carrier and the
// bosses, which have programmes of their own) and of the parts they carry:
// set-up constants, parts, death sequences and volleys as constant data.
// The family programmes (air_fighters, ground_emplacements,
// armoured_ground_carriers, large_air_carriers, catalogue_parts) read these
// tables; a later programme of its own for a type simply registers over the
// family's behaviour for that type.
#pragma once

#include "enemies/enemy_movement.h"

#include <cstdint>
#include <span>

#include "assets/tables/enemy_types.h"

enum class Family : std::uint8_t { AirFighter, GroundTurret, ArmouredCarrier, LargeCarrier };

// Death sequences by name (see death_sequences.h); `margin` and `frames` are
// their arguments where they take any.
enum class Death : std::uint8_t { Fall, BlowApart, Wreck, GroundWreck, GroundWreckGroup, PartExplosion, None };
struct DeathSpec {
  Death kind;
  int margin, frames;
};

// Where a volley points: at the ship, straight down, or round and round with
// the fire timer.
enum class Aim : std::uint8_t { Ship, Down, Spin };

// One firing pattern on a fireTimer gate. With t = (fireTimer + offset) mod
// cycle it fires whenever t mod gap = 0 and t < burst, so shots come in
// bursts with a pause between. Bullet k of `count` flies at the base angle +
// (2k - (count - 1)) * spread / 2 (a fan; spread 1024 / count makes a ring)
// with speed + k * speedStep (a stretching line when spread is 0).
struct Volley {
  Aim aim = Aim::Ship;
  int count = 1, spread = 0;
  int speed = 16, speedStep = 0;
  int kind = 0;
  int cycle = 128, gap = 1, burst = 1, offset = 0;
  int hold = 0;   // pixels: no fire while the ship is this close (0: never holds)
  int sound = 0;  // wav_shot_0k played with the volley (0: silent)

  constexpr Volley bursts(int g, int b) const { Volley v = *this; v.gap = g; v.burst = b; return v; }
  constexpr Volley every(int c) const { Volley v = *this; v.cycle = c; return v; }
  constexpr Volley after(int o) const { Volley v = *this; v.offset = o; return v; }
  constexpr Volley holding(int r) const { Volley v = *this; v.hold = r; return v; }
  constexpr Volley withSound(int s) const { Volley v = *this; v.sound = s; return v; }
  constexpr Volley stretching(int step) const { Volley v = *this; v.speedStep = step; return v; }
};

constexpr Volley aimed(int speed, int kind) { return Volley{.speed = speed, .kind = kind}; }
constexpr Volley fan(int count, int spread, int speed, int kind) {
  return Volley{.count = count, .spread = spread, .speed = speed, .kind = kind};
}
constexpr Volley ring(int count, int speed, int kind) {
  return Volley{.aim = Aim::Down, .count = count, .spread = 1024 / count, .speed = speed, .kind = kind};
}
constexpr Volley spiral(int count, int speed, int kind) {
  return Volley{.aim = Aim::Spin, .count = count, .spread = 1024 / count, .speed = speed, .kind = kind};
}
constexpr Volley downFan(int count, int spread, int speed, int kind) {
  return Volley{.aim = Aim::Down, .count = count, .spread = spread, .speed = speed, .kind = kind};
}

// A part hung on its parent at (x, y) pixels from the parent's centre; `hp`
// other than 0 replaces the part type's own hit points.
struct PartLink {
  int type;
  int x, y;
  int hp = 0;
};

// How an air enemy or carrier moves: it enters to `holdY` pixels, works for
// `holdFrames`, then leaves (down when `leaveDown`). Ground enemies drive at
// `speed` (eighths of a pixel per frame) along the heading their map byte
// gives, for `driveFrames` frames (0: all the time).
enum class Motion : std::uint8_t { Weave, Swoop, Hover, Ride, Drive };
struct Movement {
  Motion motion;
  int holdY = 0, holdFrames = 0;
  bool leaveDown = false;
  int speed = 0, driveFrames = 0;
};

struct RootEntry {
  int type;
  Family family;
  int hp, halfWidth, halfHeight, drawLayer, hitClass, score, dropCount;
  DeathSpec death;
  int imageRow, frames, deathSound;
  Movement movement;
  std::span<const PartLink> parts;
  std::span<const Volley> volleys;
  bool takesScreen = false;    // stops the camera while it stays (stageState 1)
  bool invulnerable = false;   // never becomes shootable, whatever its parts do
  bool facesShip = false;      // turns to face the ship
  int scheduleType = -1;       // the map's schedule type (from the enemy types table)
};

// In a catalogue row: the image row of the enemy's own type.
constexpr int kOwnRow = -1;

struct PartEntry {
  int type;
  int hp, halfWidth, halfHeight, hitClass, score;
  std::span<const PartLink> parts;
  std::span<const Volley> volleys;
  bool turns = false;  // turns toward the ship (a gun) rather than keeping its angle
};

// The whole tables, and one entry by type (nullptr when the type is not in
// the table).
std::span<const RootEntry> rootCatalogue();
std::span<const PartEntry> partCatalogue();
const RootEntry* rootEntryFor(int type);
const PartEntry* partEntryFor(int type);

// The part links of an enemy type, root or part (empty when it has none).
std::span<const PartLink> partLinksOf(int type);

// Parts that are not this catalogue's: created by name only.
constexpr int kAircraftWreckType = enemyType::aircraftWreck;

// --- Applying the catalogue --------------------------------------------------------

// Set-up of a root by its entry: a fresh active slot with the row's start
// values, a new group and its parts (the caller places it first: parts
// start at its position).
void setUpRoot(int slot, const RootEntry& entry);

// The catalogue row of the enemy in `slot` (whose type is a catalogue root:
// the families register their programmes for those types only).
const RootEntry& rootEntryOf(int slot);

// One frame of the enemy's volleys: fireTimer advances (mod 65536) and each
// volley whose gate is open fires from the enemy's position. Enemies on the
// ground (draw layer below 4) hold every volley while the ship is within 128
// pixels.
void fireVolleys(int slot, std::span<const Volley> volleys, int ship);

// One frame of the named death sequence.
void runDeath(int slot, const DeathSpec& death);

// Whether the enemy's whole box lies beyond the field: more than 256 pixels
// past the left or right edge (vehicles drive in from map columns outside
// the view), more than 64 below the bottom, or, with `includeTop`, more than
// 64 above the top (ground enemies start above it and scroll in).
bool beyondField(int slot, bool includeTop);

