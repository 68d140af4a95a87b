// fireBullet: the one way enemy bullets are created.
#include "combat/enemy_bullets.h"

#include <cstdlib>

#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/playfield.h"
#include "world/run_state.h"
#include "world/wall_test.h"

namespace {

constexpr int kHard = 2;
constexpr int kScreenBottom = 480;

// The sideways pan the bounds test allows for: it follows the ship's side of
// the field (the opposite sign of the drawing pan).
int boundsPan() {
  // The pan is the ship's pixel x scaled by fieldWidth over the span. The zero check avoids
  // dividing by zero.
  const int span = std::abs(fieldMinX - 128) + std::abs(fieldMaxX + 128);
  if (span == 0) return 0;
  return (player.x[0] / 1024) * fieldWidth / span;
}

// Rejects points at or below pixel row 480. Horizontally it keeps a fieldWidth-wide window around
// the ship, shifted by the pan. The top edge is not tested.
bool onScreen(int x, int y) {
  if (y / 1024 >= kScreenBottom) return false;
  const int p = boundsPan();
  const int shipX = player.x[0];
  if (x >= shipX + (fieldWidth / 2 - p) * 1024) return false;
  if (x <= shipX - (fieldWidth / 2 + p) * 1024) return false;
  return true;
}

// Returns the lowest free slot, or -1 when every used slot is taken.
int firstFreeBullet() {
  const int capacity = bullets.pool.slotsInUse();
  for (int slot = 0; slot < capacity; ++slot)
    if (bullets.state[slot] == bulletState::free) return slot;
  return -1;
}

}  // namespace

void fireBullet(int angle, int x, int y, int speed, int kind, int delay, bool ignoreWalls) {
  // The checks run in this order: cancel window, wall, screen, free slot. A failing check leaves
  // no trace.
  if (run.cancelTimer >= kCancelWindow && difficulty != kHard) return;
  if (!ignoreWalls && isWall(x, y)) return;
  if (!onScreen(x, y)) return;
  const int slot = firstFreeBullet();
  if (slot < 0) return;

  const int a = normAngle(angle);
  ObjectPool& pool = bullets.pool;
  // Clears the slot's fields from started through spin, so that range keeps nothing from the
  // slot's previous bullet.
  for (int f = field::started; f <= field::spin; ++f) pool.field[f][slot] = 0;
  bullets.x[slot] = x;
  bullets.y[slot] = y;
  bullets.vx[slot] = speed * cos128[a];
  bullets.vy[slot] = speed * sin128[a];
  bullets.halfWidth[slot] = 2;
  bullets.halfHeight[slot] = 2;
  bullets.state[slot] = bulletState::waiting;
  bullets.type[slot] = kind;
  bullets.heading[slot] = a;
  bullets.scale[slot] = 0x10000;
  bullets.alpha[slot] = 255;
  pool.field[field::unused41][slot] = 0;
  bullets.drawAngle[slot] = a;
  bullets.frame[slot] = 0;
  bullets.frameTick[slot] = 0;
  bullets.imageRow[slot] = kind;
  bullets.param[slot] = speed;
  // Counted down while waiting. The bullet starts flying once it goes below 0.
  bullets.timer[slot] = delay;
  bullets.phase[slot] = 0;
  bullets.age[slot] = 0;
  bullets.grazed[slot] = 0;
}
