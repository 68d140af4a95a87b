#include "enemies/catalogue_parts.h"

#include <vector>

#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/root_catalogue.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

// A covered part (hitClass 1) opens up this long after its own parts are
// gone, so armour comes off layer by layer rather than all at once.
constexpr int kArmingFrames = 120;
constexpr int kAirPartFrames = 40;  // blow-apart length of a part in the air
constexpr int kFacingDown = 512;    // images face up; enemies face the player below

// Its place on the carrier, from the carrier's part links: the anchor
// offset in pixels, the left one of a pair mirrored, and the link's own hit
// points where it gives them.
void placeOnCarrier(int slot, int parent, int index) {
  const PartEntry* entry = partEntryFor(e.type[slot]);
  const std::span<const PartLink> links = partLinksOf(e.type[parent]);
  PartLink link{entry->type, 0, 0};
  if (index >= 0 && static_cast<size_t>(index) < links.size()) link = links[index];
  e.anchorX[slot] = link.x;
  e.anchorY[slot] = link.y;
  e.x[slot] = e.x[parent] + link.x * kPixel;
  e.y[slot] = e.y[parent] + link.y * kPixel;
  if (link.hp != 0) e.hp[slot] = e.maxHp[slot] = link.hp;
  e.mirror[slot] = link.x < 0 ? 1 : 0;
}

// Its own parts follow on its first frame.
void setUp(int slot, int) {
  activate(slot);
  spawnParts(slot);
}

void act(int slot, int ship) {
  const PartEntry& entry = *partEntryFor(e.type[slot]);
  const int p = e.parent[slot];
  e.x[slot] = e.x[p] + e.anchorX[slot] * kPixel;
  e.y[slot] = e.y[p] + e.anchorY[slot] * kPixel;
  e.timer[slot] += 1;
  if (entry.turns) {
    e.heading[slot] = aimAtShip(slot, ship);
    e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  }
  if (e.timer[slot] > kArmingFrames) exposeWhenStripped(slot, hitClass::shootable);
  if (e.hitClass[slot] > hitClass::untouchable) fireVolleys(slot, entry.volleys, ship);
}

void die(int slot, int) {
  sprinkleDeathSparks(slot);
  if (e.drawLayer[slot] < drawLayer::air)
    wreckDeath(slot);
  else
    blowApartDeath(slot, kAirPartFrames);
}

constexpr Programme kCataloguePart{setUp, act, die, ParentRule::followsCarrier};

PartType rowOf(const PartEntry& p) {
  const EnemyStart start{.hp = p.hp, .halfWidth = p.halfWidth, .halfHeight = p.halfHeight, .hitClass = p.hitClass,
                         .score = p.score, .heading = 256, .drawAngle = kFacingDown};
  return {p.type, start, kSingle, kCataloguePart, placeOnCarrier};
}

// The part framework's rows of every catalogue part, made once.
const std::vector<PartType>& catalogueRows() {
  static const std::vector<PartType> rows = [] {
    std::vector<PartType> r;
    for (const PartEntry& p : partCatalogue()) r.push_back(rowOf(p));
    return r;
  }();
  return rows;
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
    if (!isEnemySlot(part) || part == slot) continue;
    if (e.groupId[part] == e.groupId[slot] && e.parent[part] == slot && e.state[part] == objectState::active)
      return true;
  }
  return false;
}

void exposeWhenStripped(int slot, int shootClass) {
  if (e.hitClass[slot] != hitClass::untouchable || anyPartAlive(slot)) return;
  e.hitClass[slot] = shootClass;
}

void registerCatalogueParts() { registerParts(catalogueRows()); }
