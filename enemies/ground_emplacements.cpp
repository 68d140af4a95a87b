#include "enemies/ground_emplacements.h"

#include "enemies/catalogue_conventions.h"
#include "enemies/catalogue_parts.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"
#include "enemies/root_catalogue.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kAboveCell = 0x20000;  // ground enemies stand 128 pixels above their cell
constexpr int kAnimationTick = 4;
constexpr int kNoMapByte = 255;      // an empty map byte: drive straight down the screen
constexpr int kDefaultDirection = 4;

// The map byte names the direction a vehicle drives: (p mod 16) * 64.
int headingFromMap(int p) {
  if (p == kNoMapByte) p = kDefaultDirection;
  return (p % 16) * 64;
}

// Living vehicles show their first frames, wrecks the last ones.
int firstWreckFrame(int frames) { return frames >= 4 ? frames - 2 : (frames > 0 ? frames - 1 : 0); }

void setUp(int slot, int) {
  const RootEntry& entry = rootEntryOf(slot);
  e.y[slot] -= kAboveCell;
  setUpRoot(slot, entry);
  if (entry.movement.motion == Motion::Drive) {
    const int h = headingFromMap(e.spawnParam[slot]);
    e.heading[slot] = h;
    e.drawAngle[slot] = normAngle(h + 256);
    e.vx[slot] = entry.movement.speed * cos128[h];
    e.vy[slot] = entry.movement.speed * sin128[h];
  }
}

void act(int slot, int ship) {
  const RootEntry& entry = rootEntryOf(slot);
  e.timer[slot] += 1;
  const Movement& m = entry.movement;
  if (m.motion == Motion::Drive && m.driveFrames > 0 && e.timer[slot] == m.driveFrames) e.vx[slot] = e.vy[slot] = 0;
  rideCameraLayer(slot);
  exposeWhenStripped(slot, hitClass::shootable);
  fireVolleys(slot, entry.volleys, ship);

  const int living = firstWreckFrame(entry.frames);
  animate(slot, kAnimationTick);
  if (e.frame[slot] >= living) e.frame[slot] = 0;

  if (beyondField(slot, false)) {
    e.state[slot] = objectState::free;
    freeGroup(slot);
  }
}

// A burning wreck loops over its last frames while it scrolls away.
void burn(int slot, int) {
  const RootEntry& entry = rootEntryOf(slot);
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  const int first = firstWreckFrame(entry.frames);
  animate(slot, kAnimationTick);
  if (e.frame[slot] < first || e.frame[slot] >= entry.frames) e.frame[slot] = first;
  runDeath(slot, entry.death);
}

}  // namespace

const Programme kGroundEnemy{setUp, act, burn};

void registerGroundEmplacements() {
  for (const RootEntry& r : rootCatalogue())
    if (r.family == Family::GroundTurret) registerProgramme(r.type, kGroundEnemy);
}
