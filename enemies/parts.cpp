/*
 * Keeps one table of part rows indexed by enemy type. registerParts fills it and gives each type a
 * child set-up and its programme; when a part is created, that set-up looks its row up by type and
 * runs setUpPart. The other functions work on the shared enemy arrays through `e`. They resolve
 * parent links, place a part on its parent and query an owner's part list. A listed slot counts
 * only while its group id matches the owner's, because the list keeps slot numbers that may now
 * hold another enemy. startPhase and advancePhaseTimer work as a pair: advancePhaseTimer ends the
 * frame, given the phase read at its start.
 */
#include "enemies/parts.h"

#include <array>

#include "enemies/behaviour_table.h"
#include "world/object_pool.h"
#include "world/random.h"

namespace {

const EnemyView& e = enemies;

// A function-local static, so the table exists before any registration call and starts all
// nullptr: a type with no row gets no set-up.
std::array<const PartType*, kEnemyTypes>& partRows() {
  static std::array<const PartType*, kEnemyTypes> table{};
  return table;
}

// The child set-up of every type with a registered row.
void setUpRegisteredPart(int slot, int parent, int index) {
  const int type = e.type[slot];
  // Types outside the table are ignored rather than indexed.
  if (type < 0 || type >= kEnemyTypes) return;
  if (const PartType* row = partRows()[type]) setUpPart(slot, parent, index, *row);
}

}  // namespace

void registerParts(std::span<const PartType> rows) {
  for (const PartType& row : rows) {
    if (row.type < 0 || row.type >= kEnemyTypes) continue;
    // Only the row's address is kept, so every row must outlive all later spawns. A second row of
    // the same type replaces the first.
    partRows()[row.type] = &row;
    registerChildSetup(row.type, setUpRegisteredPart);
    registerProgramme(row.type, row.programme);
  }
}

void setUpPart(int slot, int parent, int index, const PartType& row) {
  if (!isEnemySlot(slot) || !isEnemySlot(parent)) return;
  linkChild(slot, parent, index);
  applyStart(slot, row.start);
  // Runs after applyStart, which wrote the row's own drawLayer; overwriting it here makes every
  // part draw on its parent's layer.
  e.drawLayer[slot] = e.drawLayer[parent];
  switch (row.pairing.rule) {
    case Pairing::single: e.mirror[slot] = 0; break;
    // For example, with pairFrom(2), index 2 gives mirror 0 (left) and index 3 gives mirror 1
    // (right).
    case Pairing::byIndex: e.mirror[slot] = index - row.pairing.firstIndex; break;
    case Pairing::likeParent: e.mirror[slot] = e.mirror[parent]; break;
  }
  // The `created` hook runs last, so it can override any value set above.
  e.state[slot] = objectState::setUp;
  if (row.created != nullptr) row.created(slot, parent, index);
}

int parentOf(int slot) {
  const int p = e.parent[slot];
  // The fallback makes ancestor stop climbing at a slot whose link is out of range, instead of
  // leaving the pool.
  return isEnemySlot(p) ? p : slot;
}

int ancestor(int slot, int levels) {
  int s = slot;
  for (int k = 0; k < levels; ++k) s = parentOf(s);
  return s;
}

// Mirror 0 gives -1 and mirror 1 gives +1.
int pairSide(int slot) { return 2 * e.mirror[slot] - 1; }

void followParent(int slot, int dx, int dy) {
  const int p = parentOf(slot);
  e.x[slot] = e.x[p] + dx;
  e.y[slot] = e.y[p] + dy;
}

int partSlot(int owner, int index) { return isEnemySlot(owner) ? e.partList(owner, index) : -1; }

bool partPresent(int owner, int index) {
  const int p = partSlot(owner, index);
  // A slot equal to the owner is excluded: a part that took its carrier's slot is not counted as
  // present.
  return isEnemySlot(p) && p != owner && e.groupId[p] == e.groupId[owner] &&
         (e.state[p] == objectState::active || e.state[p] == objectState::dying);
}

bool partFallen(int owner, int index) {
  return !partPresent(owner, index) || e.state[partSlot(owner, index)] == objectState::dying;
}

bool partReachedPhase(int owner, int index, int phase) {
  if (!partPresent(owner, index)) return false;
  const int p = partSlot(owner, index);
  return e.state[p] == objectState::active && e.phase[p] >= phase;
}

bool partInState(int owner, int index, int state) {
  // Checks only the pool range and group, so the owner's own slot can match.
  const int part = e.partList(owner, index);
  return part >= 0 && part < kPoolSlots && e.groupId[part] == e.groupId[owner] && e.state[part] == state;
}

void setDying(int slot) {
  e.state[slot] = objectState::dying;
  e.score[slot] = 0;
  e.deathTimer[slot] = 0;
  e.spin[slot] = game::rand() % 8 - 4;
}

void setPartDying(int owner, int index) {
  if (partPresent(owner, index) && e.state[partSlot(owner, index)] == objectState::active)
    setDying(partSlot(owner, index));
}

void startPhase(int slot, int next) {
  e.phase[slot] = next;
  e.timer[slot] = 0;
}

void advancePhaseTimer(int slot, int phaseAtStart) {
  // Call once at the end of a frame. If startPhase changed the phase during the frame, the timer
  // stays at 0 on that frame.
  if (e.phase[slot] == phaseAtStart)
    e.timer[slot] += 1;
  else
    e.timer[slot] = 0;
}

void holdHp(int slot) { e.hp[slot] = e.maxHp[slot]; }
