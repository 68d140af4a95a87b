#include "enemies/weaving_squadron.h"
#include "enemies/programme_steps.h"

#include <cstdlib>

#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kHitPoints = 10;
constexpr int kStartY = -0x20000;   // 128 pixels above the top edge
constexpr int kEntrySpeed = 0x400;  // one pixel per frame down
constexpr int kWeaveAccel = 128;
constexpr int kWeaveSpeed = 0xC00;  // past 3 pixels per frame the weave turns
constexpr int kDiveAfter = 360;     // frames of weaving before the dive
constexpr int kDiveAccel = 32;
constexpr int kLeaveY = 0x80000;  // 512 pixels: below the screen
constexpr int kFireCycle = 255;
constexpr int kFirstFireTimer = 128;  // first volley 127 frames after set-up
constexpr int kVolleyLength = 32, kVolleyGap = 8;
constexpr int kBulletSpeed = 16, kBulletKind = bulletKind::small;
constexpr int kFallFrames = 40;
constexpr int kDyingAlpha = 16;
constexpr int kDeathSound = se::kBom1;

constexpr EnemyStart kStart{.hp = kHitPoints,
                            .hitClass = hitClass::harmful,
                            .score = 500,
                            .dropCount = 1,
                            .drawLayer = drawLayer::air,
                            .deathSound = kDeathSound};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.dirX[slot] = sign(-e.x[slot]);  // toward the centre line
  e.vy[slot] = kEntrySpeed;
  e.fireTimer[slot] = kFirstFireTimer;
  // The rest of the squadron follows along the same path. Each copy is its
  // own group, so that shooting one never takes the others with it.
  for (int k = 1; k < kSquadronSize; ++k) {
    const int copy = findFreeEnemy(0);
    if (copy >= enemyPool.slotsInUse()) continue;  // pool full: this copy is skipped
    cloneEnemy(copy, slot, k, kSquadronSpacing);
    e.groupId[copy] = 0;
  }
}

// Returns false while the fighter still waits for its turn to enter.
bool waitForStart(int slot) {
  if (e.started[slot] != 0) return true;
  e.timer[slot] -= 1;
  if (e.timer[slot] >= 0) return false;
  e.started[slot] = 1;
  return true;
}

void fly(int slot, int ship) {
  animate(slot, 2);
  if (e.frame[slot] > 1) e.frame[slot] = 0;
  e.heading[slot] = aimAtShip(slot, ship);
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);

  e.vx[slot] += e.dirX[slot] * kWeaveAccel;
  if (std::abs(e.vx[slot]) > kWeaveSpeed) e.dirX[slot] = -e.dirX[slot];
  e.timer[slot] += 1;
  if (e.timer[slot] > kDiveAfter) e.vy[slot] += kDiveAccel;
  e.x[slot] += e.vx[slot];
  e.y[slot] += e.vy[slot];

  stepFireTimer(slot, kFireCycle);
  const int t = e.fireTimer[slot];
  if (t % kVolleyGap == 0 && t < kVolleyLength)
    fireBullet(aimAtShip(slot, ship), e.x[slot], e.y[slot], kBulletSpeed, kBulletKind, 0, true);

  if (e.y[slot] > kLeaveY) e.state[slot] = objectState::free;
}

void act(int slot, int ship) {
  if (waitForStart(slot)) fly(slot, ship);
}

void die(int slot, int) {
  e.alpha[slot] = kDyingAlpha;
  fallDeath(slot, kFallFrames);
}

constexpr Programme kSquadronFighter{setUp, act, die};

}  // namespace

void registerWeavingSquadron() { registerProgramme(kSquadronType, kSquadronFighter); }
