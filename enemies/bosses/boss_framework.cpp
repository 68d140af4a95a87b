/*
 * Helpers that bosses share, working on the enemy slot arrays and the global stageState. setUpBoss
 * looks up the boss type's roster row and passes it to startRoot. bossExplosion is called once per
 * dying frame and runs a timeline keyed on deathTimer: a shudder around the death point, a final
 * blast, a fade, and then the slot is freed and the stage ends. The view helpers map the ship's x
 * to the centre of the visible window and clamp a boss inside it.
 */
#include "enemies/bosses/boss_framework.h"

#include <cstdlib>
#include <string>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "platform/platform.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"

namespace {

const EnemyView& e = enemies;

// Where a boss died, which its shudder stays around.
int32_t& diedAtX(int slot) { return e.work5[slot]; }
int32_t& diedAtY(int slot) { return e.work6[slot]; }

constexpr int kBossDeathSound = se::kBom5;

// The explosion's timeline (frames of deathTimer).
constexpr int kJitterEvery = 16, kJitterStep = 4096, kJitterPush = 1024;
// Along deathTimer, a new jitter target is picked every 16 frames, the final blast comes at frame
// 240, and the slot is freed after frame 480. In between, alpha drops by 2 each frame.
constexpr int kBlastFrame = 240, kEndFrame = 480, kFadeStep = 2;

struct Burst {
  int radius, count, kind, debris;
};
constexpr int kFire = particleKind::fireball, kWave = particleKind::blastWave;
// Seven bursts, each wider and fuller than the last. The first four are fireballs with 8 debris
// each; the last three are blast waves with no debris.
constexpr Burst kFinalBlast[] = {{16, 8, kFire, 8},  {24, 16, kFire, 8}, {32, 24, kFire, 8}, {40, 32, kFire, 8},
                                 {48, 40, kWave, 0}, {56, 48, kWave, 0}, {64, 56, kWave, 0}};
constexpr Burst kShudderBurst = {24, 8, kFire, 2};

// Burst fields are passed in enemyBurst's order: count, kind, debris, then radius.
void burst(int x, int y, const Burst& b) { enemyBurst(x, y, b.count, b.kind, b.debris, b.radius); }

// A random offset in pixels within a box of half size `half` (the number is
// drawn even for an empty box, so the sequence never depends on the size).
int scatter(int half) {
  const int r = game::rand();
  // For a non-negative draw with half = 32: r % 32 gives 0..31, doubled is 0..62, less 32 is
  // -32..30, and doubled again is -64..60 pixels.
  return half > 0 ? (r % half * 2 - half) * 2 : 0;
}

}  // namespace

// The scan covers slots below slotsInUse(). Resetting frameTick makes every bullet it changes
// start its vanishing animation at `frame`.
void vanishEnemyBullets(int frame, bool keepVanishing) {
  for (int s = 0; s < bulletPool.slotsInUse(); ++s) {
    if (bullets.state[s] == bulletState::free) continue;
    if (keepVanishing && bullets.state[s] == bulletState::vanishing) continue;
    bullets.state[s] = bulletState::vanishing;
    bullets.frame[s] = frame;
    bullets.frameTick[s] = 0;
  }
}

const BossRosterEntry* bossRosterFor(int type) {
  // A linear search that returns the first row whose type matches.
  for (const BossRosterEntry& b : kBossRoster)
    if (b.type == type) return &b;
  return nullptr;
}

void playBossMusic(int handle) {
  playLoadedMusic(handle);
  applyBgmVolume();
}

void setUpBoss(int slot) {
  // A type with no roster row keeps only these defaults and whatever startRoot fills in for the
  // rest.
  EnemyStart start{.dropBonus = 1, .drawLayer = drawLayer::air, .heading = 256, .deathSound = kBossDeathSound};
  const BossRosterEntry* b = bossRosterFor(e.type[slot]);
  if (b != nullptr) {
    start.hp = b->hp;
    start.halfWidth = b->halfWidth;
    start.halfHeight = b->halfHeight;
    start.hitClass = b->hitClass;
    start.score = b->score;
    start.dropCount = b->drops;
  }
  startRoot(slot, start);
  // A kStageRunning row leaves stageState untouched, so the boss can change it later itself.
  if (b != nullptr && b->stageState != kStageRunning) stageState = b->stageState;
  playBossMusic(bossMusic);
}

void bossExplosion(int slot) {
  // The timer is pre-incremented, so the first call sees t == 1, as long as deathTimer starts at
  // 0.
  const int t = ++e.deathTimer[slot];
  // The boss shudders around where it died: each jitter target is taken from
  // that point. Taken from the current position, the same shuffle entry
  // every 16 frames would walk the boss off the screen.
  if (t == 1) {
    diedAtX(slot) = e.anchorX[slot] = e.x[slot];
    diedAtY(slot) = e.anchorY[slot] = e.y[slot];
    e.vx[slot] = 0;
    e.vy[slot] = 0;
  }
  if (t % kJitterEvery == 0) {
    // The offset is (shuffle16 - 8) * 4096 from the death point. A shuffle value of 11, for
    // example, puts the target 12288 units to the right. The y target reads the next shuffle
    // entry.
    e.anchorX[slot] = diedAtX(slot) + (shuffle16(runFrame) - 8) * kJitterStep;
    e.anchorY[slot] = diedAtY(slot) + (shuffle16(runFrame + 1) - 8) * kJitterStep;
    e.vx[slot] = 0;
    e.vy[slot] = 0;
  }
  if (t < kBlastFrame) {
    // Each frame adds 1024 to the velocity toward the anchor without damping. The boss overshoots
    // and swings back, and this is the shudder. Velocity is zeroed at each new target.
    e.vx[slot] += sign(e.anchorX[slot] - e.x[slot]) * kJitterPush;
    e.vy[slot] += sign(e.anchorY[slot] - e.y[slot]) * kJitterPush;
    e.x[slot] += e.vx[slot];
    e.y[slot] += e.vy[slot];
  }
  // The first-frame effects run after the motion step. Passing false restarts even bullets that
  // are already vanishing at frame 5.
  if (t == 1) {
    playSe(se::kBom4);
    killGroup(slot);
    vanishEnemyBullets(5, false);
  }
  if (t == kBlastFrame) {
    playSe(e.deathSound[slot]);
    for (const Burst& b : kFinalBlast) burst(e.x[slot], e.y[slot], b);
  }
  // Alpha is clamped at 0 instead of going below it.
  if (t > kBlastFrame) e.alpha[slot] = e.alpha[slot] > kFadeStep ? e.alpha[slot] - kFadeStep : 0;
  // From frame 481 the slot is free. The return skips the shudder bursts and the random draws
  // below.
  if (t > kEndFrame) {
    e.state[slot] = objectState::free;
    freeGroup(slot);
    stageState = kStageFinished;
    return;
  }
  // Bursts fall on frames 1, 5, 9 and so on while the boss shudders. Each one draws three random
  // numbers in the same order (dx, dy, coin), and an even coin adds a sound.
  if (t < kBlastFrame && t % 4 == 1) {
    const int dx = scatter(e.halfWidth[slot]);
    const int dy = scatter(e.halfHeight[slot]);
    // scatter returns pixels, so kPixel turns the offsets into position units.
    burst(e.x[slot] + dx * kPixel, e.y[slot] + dy * kPixel, kShudderBurst);
    const int coin = game::rand();
    if (coin % 2 == 0) playSe(se::kBom6);
  }
}

void advanceBossPhase(int slot, int phaseAtStart) {
  // The trace line is written only on a frame where the phase differs from the one the frame
  // started with.
  if (e.phase[slot] != phaseAtStart)
    plat::trace("bossPhase " + std::to_string(e.type[slot]) + " " + std::to_string(e.phase[slot]));
  advancePhaseTimer(slot, phaseAtStart);
}

void bossPartDeath(int slot, int) { blowApartDeath(slot, kBossPartDeathFrames); }

int viewCentreX(int shipX) {
  // The ship's x is rescaled from the span between the field edges widened by 128 on each side
  // onto fieldWidth. kPixel is divided out before the multiplication and put back after it. A zero
  // span gives centre 0.
  const int span = std::abs(fieldMinX - 128) + std::abs(fieldMaxX + 128);
  return span != 0 ? shipX / kPixel * fieldWidth / span * kPixel : 0;
}

int xInView(int x, int shipX, int reach) {
  const int c = viewCentreX(shipX);
  // The room is half the field less the boss's reach. It is 0 when the reach is half the field or
  // more, which pins the boss to the centre.
  const int room = fieldWidth / 2 - reach > 0 ? (fieldWidth / 2 - reach) * kPixel : 0;
  return clamp(x, c + room, c - room);
}

void keepInView(int slot, int shipX, int reach) {
  const int x = xInView(e.x[slot], shipX, reach);
  // An x that is already in view leaves the velocity alone. Only a boss that is actually moved
  // loses its vx.
  if (x == e.x[slot]) return;
  e.x[slot] = x;
  e.vx[slot] = 0;
}
