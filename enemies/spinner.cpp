/*
 * Flies an air enemy that weaves from side to side and keeps 128 pixels above the ship's height.
 * It spins and fires four-bullet crosses in bursts, then dives away after 720 frames. setUp
 * chooses the first weave and spin direction as the sign of 1 − x. acts drives the motion and
 * firing each frame, and falls fades the enemy before its fall.
 */
#include "enemies/spinner.h"

#include <cstdlib>

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -128 * kPixel, kFirstFireTimer = 128;
constexpr int kWeaveAccel = 64, kWeaveSpeed = 1024;
constexpr int kAbove = 128 * kPixel, kHeightAccel = 64, kHeightSpeed = 1024;
constexpr int kDiveAfter = 720, kDiveAccel = 128;
constexpr int kSpinRate = 3;
constexpr int kCycle = 128, kEvery = 4, kBurst = 64, kArms = 4;
constexpr int kArmOut = tableUnits(16), kSpeed = 24, kKind = bulletKind::diamond;
constexpr int kGoneBelow = 512 * kPixel;

// It has no pictures of its own: it borrows the fighter's.
constexpr EnemyStart kStart{.hp = 100,
                            .hitClass = hitClass::harmful,
                            .score = 500,
                            .dropCount = 4,
                            .deathSound = se::kBom1,
                            .imageRow = t::squadron};

void setUp(int slot, int) {
  const int p = e.spawnParam[slot];
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.dirX[slot] = sign(1 - e.x[slot]);
  e.spin[slot] = e.dirX[slot];
  e.fireTimer[slot] = kFirstFireTimer;
  e.timer[slot] = airStartDelayFromMapByte(p);
}

// A cross of four bullets from the ends of its turning arms, each leaving
// an eighth of a turn behind its arm.
void fireCross(int slot) {
  for (int k = 0; k < kArms; ++k) {
    // With drawAngle 0, arm 0 ends at angle 128 and its bullet heads at angle 0. The four bullets
    // go out a quarter turn apart.
    const int a = e.drawAngle[slot] + 128 + 256 * k;
    fireFrom(pointFrom(slot, kArmOut, a), a - 128, kSpeed, kKind, 0, true);
  }
}

void acts(int slot, int ship) {
  if (waitingToStart(slot)) return;
  e.vx[slot] += kWeaveAccel * e.dirX[slot];
  // vx keeps changing by 64 per frame after the reversal, so the weave swings to roughly ±1088.
  if (std::abs(e.vx[slot]) > kWeaveSpeed) e.dirX[slot] = -e.dirX[slot];
  // It keeps 128 pixels above the ship's height ...
  e.dirY[slot] = sign(player.y[ship] - e.y[slot] - kAbove);
  e.vy[slot] = clamp(e.vy[slot] + kHeightAccel * e.dirY[slot], kHeightSpeed, -kHeightSpeed);
  // ... until it dives away.
  if (++e.timer[slot] > kDiveAfter) e.vy[slot] += kDiveAccel;
  e.drawAngle[slot] = normAngle(e.drawAngle[slot] + kSpinRate * e.spin[slot]);
  const int ft = stepFireTimer(slot, kCycle);
  // Each 128-step cycle fires at ft = 0, 4, …, 60: sixteen crosses of 64 bullets in all, then
  // silence.
  if (ft % kEvery == 0 && ft < kBurst) fireCross(slot);
  moveByVelocity(slot);
  if (e.y[slot] > kGoneBelow) e.state[slot] = objectState::free;
}

void falls(int slot, int) {
  // The enemy is made almost transparent before its fall.
  e.alpha[slot] = 16;
  fallDeath(slot, 40);
}

constexpr Programme kSpinner{setUp, acts, falls};

}  // namespace

void registerSpinner() { registerProgramme(t::spinner, kSpinner); }
