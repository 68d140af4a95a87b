#include "enemies/bosses/boss_framework.h"

#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/enemy_hooks.h"
#include "enemies/enemy_movement.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"

namespace {

const EnemyView& e = enemies;

constexpr int kPixel = 1024;
constexpr int kBossLayer = 4;
constexpr int kBossDeathSound = se::kBom5;

// The explosion's timeline (frames of deathTimer).
constexpr int kJitterEvery = 16, kJitterStep = 4096, kJitterPush = 1024;
constexpr int kBlastFrame = 240, kEndFrame = 480, kFadeStep = 2;

struct Burst {
  int radius, count, kind, debris;
};
constexpr Burst kFinalBlast[] = {{16, 8, 0, 8},  {24, 16, 0, 8}, {32, 24, 0, 8}, {40, 32, 0, 8},
                                 {48, 40, 1, 0}, {56, 48, 1, 0}, {64, 56, 1, 0}};
constexpr Burst kShudderBurst = {24, 8, 0, 2};

bool validSlot(int slot) { return slot >= 0 && slot < enemyPool.slotsInUse(); }

void burst(int x, int y, const Burst& b) {
  if (enemyHooks::spawnBurst != nullptr) enemyHooks::spawnBurst(x, y, b.count, b.kind, b.debris, b.radius);
}

// A random offset in pixels within a box of half size `half` (the number is
// drawn even for an empty box, so the sequence never depends on the size).
int scatter(int half) {
  const int r = game::rand();
  return half > 0 ? (r % half * 2 - half) * 2 : 0;
}

void vanishAllBullets() {
  for (int s = 0; s < bulletPool.slotsInUse(); ++s) {
    if (bullets.state[s] == bulletState::free) continue;
    bullets.state[s] = bulletState::vanishing;
    bullets.frame[s] = 5;
    bullets.frameTick[s] = 0;
  }
}

}  // namespace

const BossRosterEntry* bossRosterFor(int type) {
  for (const BossRosterEntry& b : kBossRoster)
    if (b.type == type) return &b;
  return nullptr;
}

void playBossMusic(int handle) {
  playLoadedMusic(handle);
  applyBgmVolume();
}

void setUpBoss(int slot) {
  resetSlot(enemyPool, slot);
  e.state[slot] = 2;
  e.phase[slot] = 0;
  e.timer[slot] = 0;
  e.drawLayer[slot] = kBossLayer;
  e.heading[slot] = 256;
  e.drawAngle[slot] = 0;
  e.imageRow[slot] = e.type[slot];
  e.deathSound[slot] = kBossDeathSound;
  e.dropBonus[slot] = 1;
  if (const BossRosterEntry* b = bossRosterFor(e.type[slot])) {
    e.hp[slot] = e.maxHp[slot] = b->hp;
    e.halfWidth[slot] = b->halfWidth;
    e.halfHeight[slot] = b->halfHeight;
    e.hitClass[slot] = b->hitClass;
    e.score[slot] = b->score;
    e.dropCount[slot] = b->drops;
    if (b->stageState != 0) stageState = b->stageState;
  }
  e.groupId[slot] = newGroupSerial();
  playBossMusic(bossMusic);
}

void bossExplosion(int slot) {
  const int t = ++e.deathTimer[slot];
  // The boss shudders around where it died: each jitter target is taken from
  // that point. Taken from the current position, the same shuffle entry
  // every 16 frames would walk the boss off the screen.
  if (t == 1) {
    e.work5[slot] = e.anchorX[slot] = e.x[slot];
    e.work6[slot] = e.anchorY[slot] = e.y[slot];
    e.vx[slot] = 0;
    e.vy[slot] = 0;
  }
  if (t % kJitterEvery == 0) {
    e.anchorX[slot] = e.work5[slot] + (shuffle16(runFrame) - 8) * kJitterStep;
    e.anchorY[slot] = e.work6[slot] + (shuffle16(runFrame + 1) - 8) * kJitterStep;
    e.vx[slot] = 0;
    e.vy[slot] = 0;
  }
  if (t < kBlastFrame) {
    e.vx[slot] += sign(e.anchorX[slot] - e.x[slot]) * kJitterPush;
    e.vy[slot] += sign(e.anchorY[slot] - e.y[slot]) * kJitterPush;
    e.x[slot] += e.vx[slot];
    e.y[slot] += e.vy[slot];
  }
  if (t == 1) {
    playSe(se::kBom4);
    killGroup(slot);
    vanishAllBullets();
  }
  if (t == kBlastFrame) {
    playSe(e.deathSound[slot]);
    for (const Burst& b : kFinalBlast) burst(e.x[slot], e.y[slot], b);
  }
  if (t > kBlastFrame) e.alpha[slot] = e.alpha[slot] > kFadeStep ? e.alpha[slot] - kFadeStep : 0;
  if (t > kEndFrame) {
    e.state[slot] = 0;
    freeGroup(slot);
    stageState = kStageFinished;
    return;
  }
  if (t < kBlastFrame && t % 4 == 1) {
    const int dx = scatter(e.halfWidth[slot]);
    const int dy = scatter(e.halfHeight[slot]);
    burst(e.x[slot] + dx * kPixel, e.y[slot] + dy * kPixel, kShudderBurst);
    const int coin = game::rand();
    if (coin % 2 == 0) playSe(se::kBom6);
  }
}

int partSlot(int owner, int index) { return validSlot(owner) ? e.partList(owner, index) : -1; }

bool partPresent(int owner, int index) {
  const int p = partSlot(owner, index);
  return validSlot(p) && p != owner && e.groupId[p] == e.groupId[owner] && (e.state[p] == 2 || e.state[p] == 3);
}

bool partFallen(int owner, int index) {
  return !partPresent(owner, index) || e.state[partSlot(owner, index)] == 3;
}

bool partReachedPhase(int owner, int index, int phase) {
  if (!partPresent(owner, index)) return false;
  const int p = partSlot(owner, index);
  return e.state[p] == 2 && e.phase[p] >= phase;
}

void setDying(int slot) {
  e.state[slot] = 3;
  e.score[slot] = 0;
  e.deathTimer[slot] = 0;
  e.spin[slot] = game::rand() % 8 - 4;
}

void setPartDying(int owner, int index) {
  if (partPresent(owner, index) && e.state[partSlot(owner, index)] == 2) setDying(partSlot(owner, index));
}

bool dieWithParent(int slot) {
  const int p = e.parent[slot];
  if (validSlot(p) && e.state[p] == 2 && e.groupId[p] == e.groupId[slot]) return false;
  setDying(slot);
  return true;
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

void setUpBossPart(int slot, int parent, int index, const BossPartConstants& c) {
  if (!validSlot(slot) || !validSlot(parent)) return;
  e.x[slot] = e.x[parent];
  e.y[slot] = e.y[parent];
  e.parent[slot] = parent;
  if (index >= 0 && index < kPartListLength) e.partList(parent, index) = slot;
  e.groupId[slot] = e.groupId[parent];
  e.drawLayer[slot] = e.drawLayer[parent];
  e.hp[slot] = e.maxHp[slot] = c.hp;
  e.halfWidth[slot] = c.halfWidth;
  e.halfHeight[slot] = c.halfHeight;
  e.hitClass[slot] = c.hitClass;
  e.score[slot] = c.score;
  e.dropCount[slot] = 0;
  e.imageRow[slot] = c.type;
  e.heading[slot] = 256;
  e.drawAngle[slot] = 0;
  e.deathSound[slot] = se::kBom1;
  e.mirror[slot] = c.pairFirstIndex >= 0 ? index - c.pairFirstIndex : 0;
  e.phase[slot] = 0;
  e.timer[slot] = 0;
  e.state[slot] = 1;
}

void holdHp(int slot) { e.hp[slot] = e.maxHp[slot]; }

void advancePhaseTimer(int slot, int phaseAtStart) {
  if (e.phase[slot] == phaseAtStart)
    e.timer[slot] += 1;
  else
    e.timer[slot] = 0;
}

int parentOf(int slot) {
  const int p = e.parent[slot];
  return validSlot(p) ? p : slot;
}

int pairSide(int slot) { return 2 * e.mirror[slot] - 1; }

void followParent(int slot, int dx, int dy) {
  const int p = parentOf(slot);
  e.x[slot] = e.x[p] + dx;
  e.y[slot] = e.y[p] + dy;
}

int ancestor(int slot, int levels) {
  int s = slot;
  for (int k = 0; k < levels; ++k) s = parentOf(s);
  return s;
}
