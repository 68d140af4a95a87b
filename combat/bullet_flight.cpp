// The enemy bullets' frame: start delay, flight, bounds, the ship test and the
// vanishing animation that spreads cancels.
#include "combat/bullet_cancel.h"
#include "combat/bullet_kinds.h"
#include "combat/enemy_bullets.h"
#include "combat/graze.h"
#include "world/angles.h"
#include "world/playfield.h"

namespace {

constexpr int kBoundsMargin = 32;  // pixels outside the playfield
constexpr int kChainRadius = 40;   // pixels a vanishing bullet cancels around it
constexpr int kChainTick = 2;      // on this tick of its first vanishing frame
constexpr int kLastVanishFrame = 8;

// The tick wraps after 3 frames. The frame then cycles 1..4, so frame 0 shows only before the
// first wrap.
void animateFlight(int slot) {
  if (++bullets.frameTick[slot] > 2) {
    bullets.frameTick[slot] = 0;
    if (++bullets.frame[slot] > 4) bullets.frame[slot] = 1;
  }
}

// Whole pixels are tested against the playfield widened by the margin on all four sides.
bool outsideField(int slot) {
  const int x = bullets.x[slot] / 1024;
  const int y = bullets.y[slot] / 1024;
  return x < fieldMinX - kBoundsMargin || x > fieldMaxX + kBoundsMargin || y < fieldMinY - kBoundsMargin ||
         y > fieldMaxY + kBoundsMargin;
}

// The kind step runs first, because it may change velocity or move the bullet. The move and bounds
// test follow, and the graze test uses the new position.
void fly(int slot) {
  animateFlight(slot);
  stepBulletKind(slot);
  bullets.x[slot] += bullets.vx[slot];
  bullets.y[slot] += bullets.vy[slot];
  if (outsideField(slot)) bullets.state[slot] = bulletState::free;
  grazeAndHitTest(slot);
}

// frameTick is raised after this check, so it sees tick 2 only once, on the third vanishing
// update. The tick wraps at 5, so the frame rises every 5 updates. The bullet is freed when the
// frame reaches 9, after 45 updates.
void vanish(int slot) {
  if (bullets.frame[slot] == 0 && bullets.frameTick[slot] == kChainTick)
    cancelBullets(bullets.x[slot], bullets.y[slot], kChainRadius);
  bullets.alpha[slot] = clamp(bullets.alpha[slot] - 1, 0x10000, 0);
  bullets.imageRow[slot] = kVanishRow;
  if (++bullets.frameTick[slot] > 4) {
    bullets.frameTick[slot] = 0;
    bullets.frame[slot] += 1;
  }
  if (bullets.frame[slot] > kLastVanishFrame) bullets.state[slot] = bulletState::free;
}

}  // namespace

// A waiting bullet gets its set-up call every waiting frame and counts its timer down. Delay 0
// becomes -1 on the first update, so the bullet flies in that same update. Delay d flies on update
// d + 1.
void updateEnemyBullets() {
  const int capacity = bullets.pool.slotsInUse();
  for (int slot = bulletPool.nextInUse(0, capacity); slot < capacity; slot = bulletPool.nextInUse(slot + 1, capacity)) {
    int state = bullets.state[slot];
    if (state == bulletState::waiting) {
      setUpBulletKind(slot);
      if (--bullets.timer[slot] < 0) bullets.state[slot] = bulletState::flying;
      state = bullets.state[slot];
    }
    if (state == bulletState::flying)
      fly(slot);
    else if (state == bulletState::vanishing)
      vanish(slot);
  }
}
