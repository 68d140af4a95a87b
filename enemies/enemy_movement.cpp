/*
 * Per-slot motion steps that the behaviours call on the shared enemy view. The easing helpers
 * change only vx and vy from a stored direction; moveByVelocity, moveWithCamera or rideCameraLayer
 * then add velocities to x and y. hangFromParent instead sets a part's position directly from its
 * parent's current position and heading. Camera-relative steps read the scroll pool slot of the
 * camera layer, falling back to slot 0.
 */
#include "enemies/enemy_movement.h"

#include <cstdlib>

#include "combat/player_view.h"
#include "enemies/enemy_slots.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/units.h"

namespace {
const EnemyView& e = enemies;
}

// Worked: with accel 8, maxSpeed 16, vx 0 and dirX 1, vx goes to 8, then 16, and stays at 16 until
// x passes the target. dirX then flips to -1 and vx falls by 8 a frame, so the reversal starts one
// frame after the crossing.
void easeTowardX(int slot, int target, int maxSpeed, int accel) {
  e.vx[slot] = clamp(e.vx[slot] + accel * e.dirX[slot], maxSpeed, -maxSpeed);
  e.dirX[slot] = sign(target - e.x[slot]);
}

void easeTowardY(int slot, int target, int maxSpeed, int accel) {
  e.vy[slot] = clamp(e.vy[slot] + accel * e.dirY[slot], maxSpeed, -maxSpeed);
  e.dirY[slot] = sign(target - e.y[slot]);
}

void easeToward(int slot, int targetX, int targetY, int maxSpeed, int accel) {
  easeTowardX(slot, targetX, maxSpeed, accel);
  easeTowardY(slot, targetY, maxSpeed, accel);
}

void edgeTurn(int slot, int margin) {
  if (e.x[slot] < (fieldMinX + margin) * kPixel) e.dirX[slot] = 1;
  if (e.x[slot] > (fieldMaxX - margin) * kPixel) e.dirX[slot] = -1;
}

void moveByVelocity(int slot) {
  e.x[slot] += e.vx[slot];
  e.y[slot] += e.vy[slot];
}

bool near(int slot, int x, int y, int pixels) {
  return std::abs(e.x[slot] - x) < pixels * kPixel && std::abs(e.y[slot] - y) < pixels * kPixel;
}

void turnToward(int slot, int target) {
  e.heading[slot] = normAngle(e.heading[slot] + sign(angleDiff(target, e.heading[slot])));
}

int32_t& hangTurn(int slot) { return e.work7[slot]; }

void hangFromParent(int slot, int b, int s, int a1, int r1, int a2, int r2) {
  const int p = e.parent[slot];
  // A parent index outside the pool leaves the part where it is, untouched.
  if (p < 0 || p >= kPoolSlots) return;
  e.heading[slot] = normAngle(hangTurn(slot) + b);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  const int u = normAngle(e.heading[p] - s * a1);
  e.anchorX[slot] = e.x[p] + r1 * cos128[u];
  e.anchorY[slot] = e.y[p] + r1 * sin128[u];
  const int v = normAngle(e.heading[slot] - s * a2);
  e.x[slot] = e.anchorX[slot] + r2 * cos128[v];
  e.y[slot] = e.anchorY[slot] + r2 * sin128[v];
}

bool freeIfOffField(int slot) {
  const int x = e.x[slot];
  const int y = e.y[slot];
  // The margin is 256 pixels at the sides but only 128 above and below.
  const bool outside = x < (fieldMinX - 256) * kPixel || x > (fieldMaxX + 256) * kPixel ||
                       y > (fieldMaxY + 128) * kPixel || y < (fieldMinY - 128) * kPixel;
  if (!outside) return false;
  e.state[slot] = objectState::free;
  // freeGroup frees every slot sharing this groupId, this one included, and clears their groupId.
  freeGroup(slot);
  return true;
}

void animate(int slot, int limit) {
  e.frameTick[slot] += 1;
  // With limit 3 the frame advances on the fourth tick, so each frame shows for limit + 1 updates.
  if (e.frameTick[slot] > limit) {
    e.frame[slot] += 1;
    e.frameTick[slot] = 0;
  }
}

int aimAtShipFrom(int x, int y, int ship) { return aimAngle(player.x[ship], player.y[ship], x, y); }
int aimAtShip(int slot, int ship) { return aimAtShipFrom(e.x[slot], e.y[slot], ship); }

int cameraScrollSlot() { return cameraLayer >= 0 && cameraLayer < kPoolSlots ? cameraLayer : 0; }

void moveWithCamera(int slot) {
  const int camera = cameraScrollSlot();
  e.x[slot] += scrollPool.field[field::vx][camera];
  e.y[slot] += scrollPool.field[field::vy][camera];
}

void rideCameraLayer(int slot) {
  const int camera = cameraScrollSlot();
  e.x[slot] += scrollPool.field[field::vx][camera] + e.vx[slot];
  e.y[slot] += scrollPool.field[field::vy][camera] + e.vy[slot];
}
