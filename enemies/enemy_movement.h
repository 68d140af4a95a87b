// Movement helpers shared by the behaviours. The easing helpers change
// velocities only; each behaviour adds vx and vy to its position itself.
#pragma once

#include <cstdint>

// vx += accel * dirX, limited to +-maxSpeed; then dirX = sign(target - x).
// The step uses the direction stored by the previous call, so the enemy
// overshoots and swings back around the target.
void easeTowardX(int slot, int target, int maxSpeed, int accel);
void easeTowardY(int slot, int target, int maxSpeed, int accel);

// Both axes at once, with one maximum speed and acceleration.
void easeToward(int slot, int targetX, int targetY, int maxSpeed, int accel);

// The tuning of an easing step: its top speed (position units a frame) and
// its acceleration (position units a frame, each frame). Programmes name
// theirs beside them (kFollow, kSettle, ...).
struct Ease {
  int maxSpeed, accel;
};
// Shared tunings: an enemy coming in from above keeps almost to its column
// (kHoldColumn) while it drops in fast (kDropIn).
constexpr Ease kHoldColumn{16, 8}, kDropIn{4096, 128};
inline void easeTowardX(int slot, int target, Ease ease) { easeTowardX(slot, target, ease.maxSpeed, ease.accel); }
inline void easeTowardY(int slot, int target, Ease ease) { easeTowardY(slot, target, ease.maxSpeed, ease.accel); }
inline void easeToward(int slot, int targetX, int targetY, Ease ease) {
  easeToward(slot, targetX, targetY, ease.maxSpeed, ease.accel);
}

// The edge turn: within `margin` pixels of the field's sides the horizontal
// easing direction points back toward the centre.
void edgeTurn(int slot, int margin);

// x += vx, y += vy.
void moveByVelocity(int slot);

// Whether the enemy is within `pixels` of (x, y) on both axes.
bool near(int slot, int x, int y, int pixels);

// heading turns one angle unit toward `target`.
void turnToward(int slot, int target);

// A hanging part's turn from the heading it hangs at (hangFromParent): its
// programme swings it by changing this.
int32_t& hangTurn(int slot);

// Places a part relative to its parent p: heading = hangTurn + b; the anchor sits
// r1 from p along p.heading - s * a1, the part r2 from the anchor along
// heading - s * a2 (radii in table units, r / 8 pixels).
void hangFromParent(int slot, int b, int s, int a1, int r1, int a2, int r2);

// The common off-screen rule: outside fieldMinX - 256 .. fieldMaxX + 256 or
// fieldMinY - 128 .. fieldMaxY + 128 pixels the enemy is freed with its
// group. Returns true when it was freed.
bool freeIfOffField(int slot);

// frameTick += 1; past `limit` the frame advances and the tick restarts (the
// behaviour wraps the frame).
void animate(int slot, int limit);

// The angle from (x, y) to ship `ship`.
int aimAtShipFrom(int x, int y, int ship);
// The angle from the enemy in `slot` to ship `ship`.
int aimAtShip(int slot, int ship);

// The scroll slot of the camera layer (slot 0 while the layer number is out of range).
int cameraScrollSlot();

// Ground enemies and wrecks are fixed to the ground, which moves with the
// camera layer: x and y move by that layer's velocity.
void moveWithCamera(int slot);

// The usual step of an enemy on the ground: the camera layer's motion plus
// its own velocity.
void rideCameraLayer(int slot);
