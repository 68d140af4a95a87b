#include "enemies/catalogue_parts.h"

#include "combat/player_view.h"
#include "enemies/behaviour_table.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/root_catalogue.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

// A covered part (hitClass 1) opens up this long after its own parts are
// gone, so armour comes off layer by layer rather than all at once.
constexpr int kArmingFrames = 120;
constexpr int kPartShootClass = 2;  // open parts can be shot but do not ram
constexpr int kAirPartFrames = 40;  // blow-apart length of a part in the air
constexpr int kPartDeathSound = 11;
constexpr int kFacingDown = 512;    // images face up; enemies face the player below

bool validSlot(int slot) { return slot >= 0 && slot < enemyPool.slotsInUse(); }

// Set-up by spawnChild: the part's constants, its place on the carrier and
// the links both ways. Its own parts follow on its first frame.
void setUpPart(int slot, int parent, int index) {
  const PartEntry* entry = partEntryFor(e.type[slot]);
  if (entry == nullptr) return;
  const std::span<const PartLink> links = partLinksOf(e.type[parent]);
  PartLink link{entry->type, 0, 0};
  if (index >= 0 && static_cast<size_t>(index) < links.size()) link = links[index];

  e.anchorX[slot] = link.x;
  e.anchorY[slot] = link.y;
  e.x[slot] = e.x[parent] + link.x * 1024;
  e.y[slot] = e.y[parent] + link.y * 1024;
  e.parent[slot] = parent;
  if (index >= 0 && index < kPartListLength) e.partList(parent, index) = slot;
  e.groupId[slot] = e.groupId[parent];
  e.hp[slot] = e.maxHp[slot] = link.hp != 0 ? link.hp : entry->hp;
  e.halfWidth[slot] = entry->halfWidth;
  e.halfHeight[slot] = entry->halfHeight;
  e.hitClass[slot] = entry->hitClass;
  e.score[slot] = entry->score;
  e.drawLayer[slot] = e.drawLayer[parent];
  e.dropCount[slot] = 0;
  e.imageRow[slot] = entry->type;
  e.deathSound[slot] = kPartDeathSound;
  e.mirror[slot] = link.x < 0 ? 1 : 0;
  e.heading[slot] = 256;
  e.drawAngle[slot] = kFacingDown;
  e.state[slot] = 1;
}

// The carrier's state as this part sees it: 0 when the carrier is gone (its
// slot freed or taken by another enemy, or by this part itself when a full
// pool made the part take its carrier's slot).
int carrierState(int slot) {
  const int p = e.parent[slot];
  if (!validSlot(p) || p == slot || e.groupId[p] != e.groupId[slot]) return 0;
  return e.state[p];
}

void act(int slot, int ship, const PartEntry& entry) {
  const int carrier = carrierState(slot);
  if (carrier == 0) {
    e.state[slot] = 0;
    return;
  }
  if (carrier == 3) {
    startDyingWithCarrier(slot);
    return;
  }
  const int p = e.parent[slot];
  e.x[slot] = e.x[p] + e.anchorX[slot] * 1024;
  e.y[slot] = e.y[p] + e.anchorY[slot] * 1024;
  e.timer[slot] += 1;
  if (entry.turns) {
    e.heading[slot] = aimAtShip(slot, ship);
    e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  }
  if (e.timer[slot] > kArmingFrames) exposeWhenStripped(slot, kPartShootClass);
  if (e.hitClass[slot] > 1) fireVolleys(slot, entry.volleys, ship);
}

void die(int slot) {
  sprinkleDeathSparks(slot);
  if (e.drawLayer[slot] < 4)
    wreckDeath(slot);
  else
    blowApartDeath(slot, kAirPartFrames);
}

void cataloguePart(int slot, int ship) {
  const PartEntry* entry = partEntryFor(e.type[slot]);
  if (entry == nullptr) return;
  switch (e.state[slot]) {
    case 1:
      e.state[slot] = 2;
      spawnParts(slot);
      return;
    case 2: act(slot, ship, *entry); return;
    case 3: die(slot); return;
    default: return;
  }
}

}  // namespace

void spawnParts(int slot) {
  const std::span<const PartLink> links = partLinksOf(enemies.type[slot]);
  for (size_t i = 0; i < links.size() && i < static_cast<size_t>(kPartListLength); ++i)
    spawnChild(+1, slot, links[i].type, static_cast<int>(i), 0);
}

bool anyPartAlive(int slot) {
  const std::span<const PartLink> links = partLinksOf(e.type[slot]);
  for (size_t i = 0; i < links.size() && i < static_cast<size_t>(kPartListLength); ++i) {
    const int part = e.partList(slot, static_cast<int>(i));
    if (!validSlot(part) || part == slot) continue;
    if (e.groupId[part] == e.groupId[slot] && e.parent[part] == slot && e.state[part] == 2) return true;
  }
  return false;
}

void exposeWhenStripped(int slot, int shootClass) {
  if (e.hitClass[slot] != 1 || anyPartAlive(slot)) return;
  e.hitClass[slot] = shootClass;
}

void startDyingWithCarrier(int slot) {
  e.state[slot] = 3;
  e.score[slot] = 0;
  e.dropCount[slot] = 0;
  e.deathTimer[slot] = 0;
  e.timer[slot] = 0;
}

void registerCatalogueParts() {
  for (const PartEntry& part : partCatalogue()) {
    registerBehaviour(part.type, cataloguePart);
    registerChildSetup(part.type, setUpPart);
  }
}
