// A miss: the ship is hit. On Easy a magic in stock absorbs it; otherwise the
// options fall away as items and a life is lost.
#include <algorithm>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/items.h"
#include "combat/particles.h"
#include "combat/player.h"
#include "combat/player_shots.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

// Compared against the global difficulty; 0 is the only value that gets Easy's absorbed hit and
// lower magic refill.
constexpr int kEasy = 0;
// Used both as the item's type and as its image row.
constexpr int kOptionItem = 2;

// Drops one lost option as a falling item at the ship. When the item pool is full the option is
// lost with no item. Its speeds come from shuffle16 picks seeded by the item slot and the option's
// number, so options dropped in one hit spread apart.
void dropOptionItem(int optionSlot) {
  const int i = firstFreeSlot(itemPool);
  if (i < 0) return;
  PoolView items{itemPool};
  items.state[i] = itemState::falling;
  items.type[i] = kOptionItem;
  items.imageRow[i] = kOptionItem;
  itemPool.field[field::score][i] = 0;
  items.timer[i] = 0;
  items.frame[i] = 0;
  items.frameTick[i] = 0;
  items.heading[i] = 0;
  items.drawAngle[i] = 0;
  items.scale[i] = 0x20000;
  items.alpha[i] = 255;
  items.halfWidth[i] = 32;
  items.halfHeight[i] = 32;
  items.x[i] = player.x[0];
  items.y[i] = player.y[0];
  items.vx[i] = (shuffle16((i + optionSlot + 1) % 16) - 8) * 256;
  items.vy[i] = (-4 - shuffle16((i + optionSlot + 2) % 16)) * 256;
}

// Every active option turns dying and drops an item. A life is taken unless the debug no-miss flag
// is set, but the miss is counted either way.
void loseOptionsAndLife() {
  run.optionCount = 0;
  for (int n = 1; n <= 4; ++n) {
    if (player.state[n] != objectState::active) continue;
    player.state[n] = objectState::dying;
    player.vx[n] = 0;
    player.vy[n] = 0;
    dropOptionItem(n);
  }
  const bool noMiss = debugState.noMiss == 1;
  if (!noMiss) player.lives[0] -= 1;
  // Setting giveUpTimer makes playerDying() true and starts the closing sequence in
  // runClosingSequence.
  if (player.lives[0] <= 0) run.giveUpTimer = 1;
  run.missCount += 1;
}

// A short 30-frame magic, not the 300 of a pressed one. Its invincibility replaces the longer one
// playerHit set just before, e.g. equipment[4] of 2 gives (2 + 4) * 30 = 180 frames.
void automaticMagic() {
  if (run.magic <= 0) return;
  player.magicActive[0] = 1;
  player.magicTimer[0] = 30;
  run.magic -= 1;
  run.stageMagicCount += 1;
  run.magicCount += 1;
  run.invincibleTimer = (run.equipment[4] + 4) * 30;
}

// Unlike magic's own cancel, bullets already vanishing are included too, which restarts their fade
// from frame 0.
void cancelAllBullets() {
  PoolView bullets{bulletPool};
  const int n = bulletPool.slotsInUse();
  for (int i = 0; i < n; ++i) {
    if (bullets.state[i] == bulletState::free) continue;
    bullets.state[i] = bulletState::vanishing;
    bullets.frame[i] = 0;
    bullets.frameTick[i] = 0;
  }
}

// Whether the automatic magic follows.
bool takeTheHit() {
  // Easy with magic in stock: nothing is lost and the automatic magic absorbs the hit.
  if (difficulty == kEasy && run.magic > 0) return true;
  loseOptionsAndLife();
  // After the last life there is no refill and no magic.
  if (playerDying()) return false;
  // Refills the stock to 2 on Easy or 3 otherwise, never above magicCap. For example, with a cap
  // of 1 the stock becomes 1. On Easy the automatic magic then spends one of them.
  const int refill = std::min(difficulty == kEasy ? 2 : 3, run.magicCap);
  if (run.magic < refill) run.magic = refill;
  return difficulty == kEasy;
}

}  // namespace

void playerHit() {
  const bool noHit = debugState.noHit == 1;
  if (noHit) return;
  // Set first so that a hit without automatic magic keeps this longer window, e.g. (0 + 12) * 30 =
  // 360 frames at equipment[4] level 0.
  run.invincibleTimer = (run.equipment[4] + 12) * 30;
  startShake(60);
  run.medalLevel = 0;
  run.grazeGauge = 0;
  if (takeTheHit()) automaticMagic();
  playSe(se::kBomJiki);
  spawnBurst(player.x[0], player.y[0], 32, particleKind::blastWave, 2, 32);
  spawnBurst(player.x[0], player.y[0], 16, particleKind::blastWave, 2, 16);
  cancelAllBullets();
}
