/*
 * Holds the shared behaviour of gun pods and their two-pod carriers. A pod's fire timer is offset
 * by its side when it is created. Each frame the pod may turn toward the ship and is re-hung on
 * its carrier. It waits out readyAfter in phase 0 and then fires its fan on fire-timer ticks.
 */
#include "enemies/air_pod_guns.h"

#include <cstdlib>

#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/units.h"

namespace {
const EnemyView& e = enemies;
}

void podCreated(int slot, const PodGun& gun) { e.fireTimer[slot] = gun.start + e.mirror[slot] * gun.sideOffset; }

void podActs(int slot, int ship, const PodGun& gun) {
  const int carrier = parentOf(slot);
  if (gun.turn > 0) {
    // The pod turns on its mount: hangTurn is its angle from the carrier's heading.
    const int off = angleDiff(aimAtShip(slot, ship), e.heading[slot]);
    // The pod turns at most gun.turn a frame, and only when it is off by more than that, so it
    // never overshoots its aim.
    if (std::abs(off) > gun.turn) hangTurn(slot) = normAngle(hangTurn(slot) + gun.turn * sign(off));
  }
  hangFromParent(slot, normAngle(e.heading[carrier]), pairSide(slot), gun.angle, gun.radius, 0, 0);
  if (e.phase[slot] == 0) {
    if (phaseTimeUp(slot, gun.readyAfter)) startPhase(slot, 1);
    return;
  }
  const int ft = stepFireTimer(slot, gun.cycle);
  if (ft % gun.every != 0 || ft >= gun.burst || shipWithin(slot, gun.hold, ship)) return;
  if (gun.sound > 0) playShot(gun.sound);
  const FieldPoint muzzle = pointFrom(slot, tableUnits(gun.muzzle), e.heading[slot]);
  for (int k = 0; k < gun.count; ++k)
    fireFrom(muzzle, e.heading[slot] + (2 * k - (gun.count - 1)) * gun.spread / 2, gun.speed + k * gun.speedStep,
             gun.kind, 0, false);
}

void podFalls(int slot, int) { airPartDeath(slot, false); }

void startPodCarrier(int slot, const EnemyStart& start, int podType) {
  startRoot(slot, start);
  e.y[slot] = -128 * kPixel;
  for (int i = 0; i < 2; ++i) spawnChild(+1, slot, podType, i, 0);
}

void enterPodCarrier(int slot, int y, int maxSpeed, int frames, int next) {
  easeTowardX(slot, e.x[slot], kHoldColumn);
  easeTowardY(slot, y, {maxSpeed, kDropIn.accel});
  if (phaseTimeUp(slot, frames)) startPhase(slot, next);
}
