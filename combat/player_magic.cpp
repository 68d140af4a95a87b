// Magic: the screen-clearing bomb started by its button (or by a miss on
// Easy), and the gauge that refills the stock.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "combat/player.h"
#include "combat/player_view.h"
#include "combat/scoring.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/random.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

constexpr int kMagicFrames = 300;
constexpr int kMagicInvincible = 420;
constexpr int kGaugeTop = 1279;
constexpr int kMaxEnemyScore = 10000000;
constexpr int kShotProofClass = hitClass::untouchable;  // enemies shots cannot hit are spared by magic too
// Four consecutive sound slots; the first holds no sound, so one draw in four is silent.
constexpr int kMagicSoundFirst = se::kBom1 - 1;

void cancelLiveBullets() {
  PoolView bullets{bulletPool};
  const int n = bulletPool.slotsInUse();
  for (int i = 0; i < n; ++i) {
    if (bullets.state[i] == bulletState::free || bullets.state[i] == bulletState::vanishing) continue;
    bullets.state[i] = bulletState::vanishing;
    bullets.frame[i] = 0;
    bullets.frameTick[i] = 0;
  }
}

void wearDownEnemies() {
  const int n = enemyPool.slotsInUse();
  for (int i = 0; i < n; ++i) {
    if (enemies.state[i] != objectState::active || enemies.hitClass[i] == kShotProofClass) continue;
    enemies.hp[i] -= enemies.hp[i] / 1000 + 1;
    enemies.score[i] = clamp(enemies.score[i] - enemies.score[i] / 250, kMaxEnemyScore, 0);
    enemies.hitFlash[i] = 64;
    if (enemies.hp[i] < 0) {
      // Killed by magic: no points and no items.
      enemies.score[i] = 0;
      enemies.state[i] = objectState::dying;
      enemies.started[i] = 0;
      enemies.deathTimer[i] = 0;
      spawnBurst(enemies.x[i], enemies.y[i], 8, particleKind::fireball, 4, 16);
    }
  }
}

void explodeAcrossScreen() {
  const int dx = game::rand() % 400 - 200;
  const int y = game::rand() % 480;
  spawnBurst(player.x[0] + dx * 1024, y * 1024, 16, particleKind::magicBlast, 0, 32);
  const int sound = game::rand() % 4;
  playSe(kMagicSoundFirst + sound);
}

}  // namespace

void startMagic(int32_t word) {
  if ((word & inputBit::magic) == 0 || player.magicActive[0] != 0 || playerDying() || run.magic <= 0) return;
  player.magicActive[0] = 1;
  player.magicTimer[0] = kMagicFrames;
  run.magic -= 1;
  run.stageMagicCount += 1;
  run.magicCount += 1;
  run.invincibleTimer = kMagicInvincible;
}

void runMagic() {
  if (player.magicActive[0] != 1) return;
  player.magicTimer[0] -= 1;
  if (player.magicTimer[0] < 0) player.magicActive[0] = 0;
  if (player.magicTimer[0] % 20 == 0) startShake(20);
  cancelLiveBullets();
  wearDownEnemies();
  if (player.magicTimer[0] % 4 == 0) explodeAcrossScreen();
}

void magicGaugeFull(int x, int y) {
  if (run.magic < run.magicCap) {
    run.invincibleTimer += 10;
    run.magic += 1;
    run.magicGauge = 0;
    playSe(se::kBomber);
    return;
  }
  // At the cap during a boss or the stage's end the gauge waits, full.
  if (stageState != kStageRunning) {
    run.magicGauge = kGaugeTop;
    return;
  }
  run.invincibleTimer += 10;
  run.magicGauge = 0;
  playSe(se::kMid03);
  run.magicBonusCount += 1;
  const int base = ((run.difficultyRate * 20000) / 10 * run.scoreMultiplier) / 10;
  addScore(base, kScoreMagic);
  spawnPopup(x, y, base, 2, 0x10000, 0);
}
