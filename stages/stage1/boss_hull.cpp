// The hull parts of boss 200: the lower plate (201) with its cap (211), the
// core (202) with its turret (203) and side guns (204), the turret's guns
// (205), and the wreck the boss leaves behind (212).
#include <algorithm>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage1/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

// The boss's phase, read by parts further down the tree.
int bossPhaseAbove(int slot, int levels) { return e.phase[ancestor(slot, levels)]; }

// ---- 201, 211: the lower plate and its cap -----------------------------------
// They guard the boss to the end and open up once the core has fallen: first
// the cap, then the plate, then the boss itself.

void plateSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage1Part::plateCap, 0, 0);
}

void plateActive(int slot, int) {
  followParent(slot, 0, 34 * kPixel);
  if (e.hitClass[slot] == hitClass::untouchable && bossPhaseAbove(slot, 1) >= stage1Phase::lastStand &&
      partFallen(slot, 0))
    e.hitClass[slot] = hitClass::harmful;
}

void plateCapActive(int slot, int) {
  followParent(slot, 0, -24 * kPixel);
  if (e.hitClass[slot] == hitClass::untouchable && bossPhaseAbove(slot, 2) >= stage1Phase::lastStand)
    e.hitClass[slot] = hitClass::harmful;
}

// ---- 202: the core -------------------------------------------------------------

void coreSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage1Part::turret, 0, 0);
  spawnChild(1, slot, stage1Part::sideGun, 1, 0);
  spawnChild(1, slot, stage1Part::sideGun, 2, 0);
}

void coreActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  followParent(slot, 0, -56 * kPixel);
  switch (phaseAtStart) {
    case 0:
      holdHp(slot);
      if (partReachedPhase(slot, 0, 1) || partFallen(slot, 0)) {
        e.phase[slot] = 1;
        setPartDying(slot, 1);
        setPartDying(slot, 2);
      }
      break;
    case 1:
      holdHp(slot);
      if (partFallen(slot, 0)) e.phase[slot] = 2;
      break;
    default: break;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 203: the turret under the core --------------------------------------------

constexpr int kTurretHeldFor = 720, kTurretBreakDamage = 1200;

void turretSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage1Part::turretGun, 0, 0);
  spawnChild(1, slot, stage1Part::turretGun, 1, 0);
}

void turretActive(int slot, int) {
  followParent(slot, 0, 164 * kPixel);
  switch (e.phase[slot]) {
    case 0:
      e.timer[slot] += 1;
      if (e.timer[slot] < kTurretHeldFor) holdHp(slot);
      if (e.hp[slot] < e.maxHp[slot] - kTurretBreakDamage) {
        holdHp(slot);
        setPartDying(slot, 0);
        setPartDying(slot, 1);
        e.phase[slot] = 1;
        e.timer[slot] = 0;
      }
      return;
    case 1:
      holdHp(slot);
      if (bossPhaseAbove(slot, 2) >= stage1Phase::turretExposed) e.phase[slot] = 2;
      return;
    default: return;
  }
}

// ---- 204: the side guns of the core ---------------------------------------------

void sideGunActive(int slot, int) {
  const int s = pairSide(slot);
  followParent(slot, 184 * s * kPixel, -64 * kPixel);
  e.timer[slot] += 1;
  stepFireTimer(slot, 128);
  const int ft = e.fireTimer[slot];
  if (ft >= 8 || e.timer[slot] <= 420) return;
  for (int a : {64, 96, 128, 160, 192})
    fireBullet(normAngle(2 * (s * ft + a)), e.x[slot], e.y[slot] + 64 * kPixel, ft + 24, bulletKind::round, 2 * ft,
               true);
}

// ---- 205: the turret's guns -------------------------------------------------------

void turretGunActive(int slot, int) {
  const int s = pairSide(slot);
  followParent(slot, 64 * s * kPixel, 64 * kPixel);
  e.timer[slot] += 1;
  stepFireTimer(slot, 160);
  const int ft = e.fireTimer[slot];
  if (ft % 2 != 0 || ft <= 128 || e.timer[slot] <= 600) return;
  playSe(se::shot(5));
  fireBullet(256, e.x[slot] + s * (ft % 8) * kPixel, e.y[slot] + 64 * kPixel, 96, bulletKind::round, 0, true);
}

// ---- 212: the wreck ---------------------------------------------------------------
// Burns in place for a second, then rises off the top of the screen.

constexpr int kWreckWait = 60, kWreckLift = 28;

void wreckSetUp(int slot, int) {
  e.timer[slot] = kWreckWait;
  e.vy[slot] = 0;
  activate(slot);
}

void wreckActive(int slot, int) {
  animate(slot, 2);
  if (e.frame[slot] > 3) e.frame[slot] = 0;
  holdHp(slot);
  if (e.phase[slot] == 0) {
    e.timer[slot] -= 1;
    if (e.timer[slot] < 0) e.phase[slot] = 1;
  } else {
    e.vy[slot] -= kWreckLift;
  }
  moveByVelocity(slot);
  if (e.phase[slot] == 1 && e.y[slot] < (fieldMinY - 128) * kPixel) e.state[slot] = objectState::free;
}

// ---- The rows ----------------------------------------------------------------------

using namespace stage1Part;
constexpr int kShotProof = hitClass::untouchable, kHarmful = hitClass::harmful;

constexpr PartType kHullParts[] = {
    //       type       hp    box     class       score  side         set-up       act
    bossPart(plate, 1500, 48, 48, kShotProof, 10000, kSingle, plateSetUp, plateActive),
    bossPart(plateCap, 2000, 48, 48, kShotProof, 10000, kSingle, nullptr, plateCapActive),
    bossPart(core, 3000, 96, 48, kHarmful, 10000, kSingle, coreSetUp, coreActive),
    bossPart(turret, 2000, 64, 32, kHarmful, 100, kSingle, turretSetUp, turretActive),
    bossPart(sideGun, 1000, 64, 64, kHarmful, 50000, pairFrom(1), nullptr, sideGunActive),
    bossPart(turretGun, 2000, 48, 32, kHarmful, 10000, pairFrom(0), nullptr, turretGunActive),
    // The wreck goes its own way: it never dies with the boss.
    {wreck,
     {.hp = 1000, .halfWidth = 64, .halfHeight = 64, .score = 100, .heading = 256},
     kSingle,
     {wreckSetUp, wreckActive, bossPartDeath}},
};

}  // namespace

void registerBossStage1Hull() { registerParts(kHullParts); }
