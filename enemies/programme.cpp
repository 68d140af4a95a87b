#include "enemies/programme.h"

#include <array>

#include "enemies/behaviour_table.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

std::array<const Programme*, kEnemyTypes>& programmes() {
  static std::array<const Programme*, kEnemyTypes> table{};
  return table;
}

// The behaviour of every type with a registered programme.
void runRegisteredProgramme(int slot, int ship) {
  const int type = e.type[slot];
  if (type < 0 || type >= kEnemyTypes) return;
  if (const Programme* p = programmes()[type]) runProgramme(*p, slot, ship);
}

// The state of the part's carrier as the part sees it: free (0) when the
// carrier is gone: its slot freed or taken by another enemy, or by this part
// itself when a full pool made the part take its carrier's slot.
int carrierState(int slot) {
  const int p = e.parent[slot];
  if (!isEnemySlot(p) || p == slot || e.groupId[p] != e.groupId[slot]) return objectState::free;
  return e.state[p];
}

// A part that took its own carrier's slot (a full pool) has no carrier left.
bool parentStopped(int slot) {
  const int p = e.parent[slot];
  return !(isEnemySlot(p) && p != slot && e.state[p] == objectState::active && e.groupId[p] == e.groupId[slot]);
}

bool parentDying(int slot) {
  const int p = e.parent[slot];
  return e.state[isEnemySlot(p) ? p : slot] == objectState::dying;
}

}  // namespace

void applyStart(int slot, const EnemyStart& s) {
  e.hp[slot] = e.maxHp[slot] = s.hp;
  e.halfWidth[slot] = s.halfWidth;
  e.halfHeight[slot] = s.halfHeight;
  e.hitClass[slot] = s.hitClass;
  e.score[slot] = s.score;
  e.dropCount[slot] = s.dropCount;
  e.dropBonus[slot] = s.dropBonus;
  e.drawLayer[slot] = s.drawLayer;
  e.heading[slot] = s.heading;
  e.drawAngle[slot] = s.drawAngle;
  e.deathSound[slot] = s.deathSound;
  e.imageRow[slot] = s.imageRow >= 0 ? s.imageRow : e.type[slot];
}

void startRoot(int slot, const EnemyStart& start) {
  resetSlot(enemyPool, slot);
  activate(slot);
  applyStart(slot, start);
  e.groupId[slot] = newGroupSerial();
}

int newGroupSerial() { return ++enemyPool.counter(); }

void activate(int slot) { e.state[slot] = objectState::active; }

bool goesWithParent(int slot, ParentRule rule) {
  switch (rule) {
    case ParentRule::none: return false;
    case ParentRule::diesWhenParentStops:
      if (!parentStopped(slot)) return false;
      setDying(slot);
      return true;
    case ParentRule::diesWhenParentDies:
      if (!parentDying(slot)) return false;
      e.state[slot] = objectState::dying;
      e.score[slot] = 0;
      return true;
    case ParentRule::followsCarrier: {
      const int carrier = carrierState(slot);
      if (carrier == objectState::free) {
        e.state[slot] = objectState::free;
        return true;
      }
      if (carrier != objectState::dying) return false;
      e.state[slot] = objectState::dying;
      e.score[slot] = 0;
      e.dropCount[slot] = 0;
      e.deathTimer[slot] = 0;
      e.timer[slot] = 0;
      return true;
    }
  }
  return false;
}

void runProgramme(const Programme& p, int slot, int ship) {
  switch (e.state[slot]) {
    case objectState::setUp:
      if (p.setUp != nullptr)
        p.setUp(slot, ship);
      else
        activate(slot);
      return;
    case objectState::active:
      if (goesWithParent(slot, p.parentRule)) return;
      if (p.act != nullptr) p.act(slot, ship);
      return;
    case objectState::dying:
      if (p.die != nullptr) p.die(slot, ship);
      return;
    default: return;
  }
}

void registerProgramme(int type, const Programme& p) {
  if (type < 0 || type >= kEnemyTypes) return;
  programmes()[type] = &p;
  registerBehaviour(type, runRegisteredProgramme);
}
