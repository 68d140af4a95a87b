// Bullet cancels into gold coins.
#include "combat/bullet_cancel.h"

#include <cstdint>

#include "combat/enemy_bullets.h"
#include "combat/items.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/run_state.h"

namespace {

// Cancels do nothing on this difficulty (see cancelBullets).
constexpr int kHard = 2;
constexpr int kChainFrames = 60;
constexpr int kCoinReservedSlots = 16;  // coins never take the last slots

// Converts both points to whole pixels before subtracting and squares in 64 bits. The test is
// strict: with radius 40, dx 24 and dy 32 give 576 + 1024 = 1600, which is not below 1600, so that
// bullet stays.
bool withinPixels(int cx, int cy, int x, int y, int radius) {
  const int64_t dx = cx / 1024 - x / 1024;
  const int64_t dy = cy / 1024 - y / 1024;
  return dx * dx + dy * dy < int64_t{radius} * radius;
}

void makeCoin(int bulletSlot, int gauge) {
  // The search bound is the item pool's used slots minus the reserve. If no free slot lies below
  // it, this bullet vanishes without a coin.
  const int slot = firstFreeItem(items.pool.slotsInUse() - kCoinReservedSlots);
  if (slot < 0) return;
  // Varies each coin's draw angle by frame and bullet slot.
  const int spin = 57 * shuffle16((runFrame + bulletSlot) % 16) % 1024;
  // cancelCombo is raised before this call. For gauge 16 on a chain's first cancel with combo 0,
  // the score is 1 + 16 = 17 and the scale is 16 * 0x300 + 0xE000 = 0x11000.
  placeItem(slot, ItemStart{.kind = itemKind::coin,
                            .x = bullets.x[bulletSlot],
                            .y = bullets.y[bulletSlot],
                            .vx = 0,
                            .vy = -0x1000,
                            .scale = gauge * 0x300 + 0xE000,
                            .timer = 0,
                            .frame = 0,
                            .score = run.cancelCombo + gauge,
                            .drawAngle = spin});
  // Set after placeItem, so these sizes are the ones the coin keeps.
  items.halfWidth[slot] = 16;
  items.halfHeight[slot] = 16;
}

}  // namespace

// Restarting frame and tick at 0 lets vanish() in bullet_flight run its chain cancel on this
// bullet.
void vanishBullet(int slot) {
  bullets.state[slot] = bulletState::vanishing;
  bullets.frame[slot] = 0;
  bullets.frameTick[slot] = 0;
}

void cancelBullets(int x, int y, int radius) {
  if (difficulty == kHard) return;
  // Read once, so every coin of this call gets the same gauge value.
  const int gauge = run.grazeGauge;
  const int capacity = bullets.pool.slotsInUse();
  for (int slot = 0; slot < capacity; ++slot) {
    const int state = bullets.state[slot];
    // Vanishing bullets are skipped, so a bullet is never cancelled twice and no bullet cancels
    // itself.
    if (state != bulletState::waiting && state != bulletState::flying) continue;
    if (!withinPixels(x, y, bullets.x[slot], bullets.y[slot], radius)) continue;
    vanishBullet(slot);
    // Only the first cancel of a chain shows the graze gauge it is worth.
    if (run.cancelTimer == 0 && gauge > 7) spawnPopup(player.x[0] + 32 * 1024, player.y[0], gauge, 2, 0, 2);
    run.cancelCombo += 1;
    // 60 is at or above kCancelWindow (30), so fireBullet makes no new bullets (except on Hard)
    // while the timer stays there.
    run.cancelTimer = kChainFrames;
    makeCoin(slot, gauge);
  }
}
