// The ship's frame: input, invincibility, the closing sequence, movement,
// the hold counter and firing, shot-press counting, magic and the options.
#include "assets/catalogue.h"
#include "combat/particles.h"
#include "combat/player.h"
#include "combat/player_shots.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/random.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

// Must match the threshold in player_steer.cpp, where the same hold value switches to the focused
// speed.
constexpr int kChargeHold = 60;
constexpr int kClosingFrames = 120;
constexpr int kMaxInvincible = 3600;
constexpr int kPressPenalty = 30;  // every second fresh press of shot takes half a second off

// Runs at the start of every frame, so these values are restored each frame before the rest of the
// update.
void resetShipLook() {
  player.heading[0] = 0;
  player.scale[0] = 0x10000;
  player.alpha[0] = 255;
  player.state[0] = objectState::active;
}

// After the last life: explosions at the ship, then the stage ends.
void runClosingSequence() {
  // Starts at 1 when the last life is lost and counts up; at 121 the stage ends, 120 frames later.
  if (run.giveUpTimer == 0) return;
  run.giveUpTimer += 1;
  if (run.giveUpTimer > kClosingFrames) stageOver = 1;
  // One burst every 8 frames and a random explosion sound about one frame in 16.
  if (runFrame % 8 == 2) {
    const int ring = 8 + game::rand() % 8;
    const int radius = 8 + game::rand() % 32;
    spawnBurst(player.x[0], player.y[0], ring, particleKind::blastWave, 8, radius);
  }
  if (game::rand() % 16 == 2) playSe(se::kBomJiki);
}

void fire() {
  if (playerDying()) return;
  const int hold = player.holdCount[0];
  // The hold counter starts at 32 on a press, so normal shots fire while it is 33..49; from 50 to
  // 60 nothing fires. After a normal volley its cooldown is nonzero, which keeps the charged check
  // from also firing in that frame.
  if (hold > 2 && hold < 50 && run.shotCooldown == 0) fireShots(FireMode::normal);
  if (player.holdCount[0] > kChargeHold && run.shotCooldown == 0) fireShots(FireMode::charged);
}

// A three-state cycle: a press moves 0 to 1, a release moves 1 to 2, and the next press moves 2 to
// 0 and takes 30 frames of invincibility (never below 0).
void countShotPresses(int32_t word) {
  if (playerDying()) return;
  if (word & inputBit::shot) {
    if (run.shotPressState == 0) {
      run.shotPressState = 1;
    } else if (run.shotPressState == 2) {
      run.shotPressState = 0;
      run.invincibleTimer = clamp(run.invincibleTimer - kPressPenalty, kMaxInvincible, 0);
    }
  } else if (run.shotPressState == 1) {
    run.shotPressState = 2;
  }
}

}  // namespace

bool playerDying() { return run.giveUpTimer != 0; }

// A fresh shot or rapid press sets the counter to 32, and each frame with shot held adds 1, so the
// 29th held frame reaches 61 and charges. Rapid alone stays at 32. On release a charged counter
// drops to 0 and resets the volley counter; otherwise it falls by 1 per frame and is kept within
// 0..32.
void updateHoldCounter(int32_t word) {
  const bool shot = (word & inputBit::shot) != 0;
  const bool firing = (word & (inputBit::shot | inputBit::rapid)) != 0;
  player.noFire[0] = firing ? 0 : 1;
  if (firing && !playerDying()) {
    if (player.holdCount[0] == 0) player.holdCount[0] = 32;
    if (shot) player.holdCount[0] += 1;
  }
  if (!shot) {
    if (player.holdCount[0] > kChargeHold) {
      player.holdCount[0] = 0;
      run.shotPattern = 0;
    }
    player.holdCount[0] = clamp(player.holdCount[0] - 1, 32, 0);
  }
}

// The order matters: steering runs before firing so shots leave from the new position, and
// startMagic runs before runMagic so a magic started this frame already acts.
void updatePlayer() {
  resetShipLook();
  const int32_t word = readPlayerInput();
  if (run.invincibleTimer > 0) run.invincibleTimer -= 1;
  runClosingSequence();
  steerShip(word);
  if (run.shotCooldown > 0) run.shotCooldown -= 1;
  updateHoldCounter(word);
  fire();
  countShotPresses(word);
  startMagic(word);
  updateOptions();
  runMagic();
}
