#include "enemies/enemy_update.h"

#include <algorithm>
#include <cstdlib>

#include "combat/player.h"
#include "enemies/behaviour_table.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_schedule.h"
#include "enemies/enemy_slots.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

const EnemyView& e = enemies;

// Position of the camera layer, which decides when map rows come into view.

// An enemy body touching the ship hurts it, unless the ship is invulnerable
// or already going down, or the enemy is harmless to touch (hit class 8 and
// below) or not yet / no longer active.
void testContact(int slot, int player) {
  if (run.invincibleTimer != 0 || run.giveUpTimer != 0) return;
  if (e.state[slot] != objectState::active || e.hitClass[slot] <= hitClass::harmless) return;
  const PoolView ship{playerPool};
  const int64_t dx = std::llabs(int64_t{e.x[slot]} - ship.x[player]);
  const int64_t dy = std::llabs(int64_t{e.y[slot]} - ship.y[player]);
  if (dx < (int64_t{e.halfWidth[slot]} + ship.halfWidth[player]) * kPixel &&
      dy < (int64_t{e.halfHeight[slot]} + ship.halfHeight[player]) * kPixel)
    playerHit();
}

}  // namespace

int enterScheduledEnemy() {
  EnemySchedule& s = enemySchedule;
  if (s.scheduleNext < 0 || s.scheduleNext >= s.scheduleCount || s.scheduleNext >= kScheduleCapacity) return -1;
  const ScheduleEntry& entry = s.entries[s.scheduleNext];
  const int camera = cameraScrollSlot();
  if (!(-scrollPool.field[field::y][camera] - 0x20000 < entry.trigger)) return -1;
  const SpawnRule rule = spawnRuleFor(entry.type);
  const int slot = findFreeEnemy(rule.firstSlot);
  if (slot >= enemyPool.slotsInUse()) return -1;  // full: the entry waits
  e.state[slot] = objectState::setUp;
  e.x[slot] = scrollPool.field[field::x][camera] + entry.x;
  e.y[slot] = 0;
  e.type[slot] = rule.behaviourType;
  e.spawnParam[slot] = entry.param;
  s.scheduleNext += 1;
  return slot;
}

void updateEnemies(int player) {
  if (player < 0 || player >= kPoolSlots) player = 0;
  enterScheduledEnemy();
  // The capacity is read every pass: slots created above the current one in
  // this frame run in this frame.
  // A free slot has nothing to run: a behaviour acts on a slot that is set
  // up, active or dying, and only an active enemy touches the ship.
  for (int slot = enemyPool.nextInUse(0, enemyPool.slotsInUse()); slot < enemyPool.slotsInUse();
       slot = enemyPool.nextInUse(slot + 1, enemyPool.slotsInUse())) {
    e.hitFlash[slot] = std::max(e.hitFlash[slot] - 1, 0);
    if (Behaviour behaviour = behaviourFor(e.type[slot])) behaviour(slot, player);
    testContact(slot, player);
  }
}
