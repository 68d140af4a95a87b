// The first weapons of boss 250: two shoulder shells (251), each with a
// turret (252) and a spark (255) circling the turret, and the eye in its
// prow (253) behind its lens gun (254).
//
// The turrets fire needle lines at the ship in bursts of three, the left
// and right out of step, and their sparks shed slow rings as they circle.
// A turret shot off silences its spark and opens its shell, which then
// spits rings of its own until the eye falls (the shells go with it). The
// lens fires aimed triplets and shields the eye: while it stands the eye
// takes hits but no damage. Once opened the eye sweeps a fast stream
// across the ship; its fall ends the hull's first fight.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage3/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

using namespace stage3;

const EnemyView& e = enemies;

// The point `pixels` ahead of the part along `angle`.
int aheadX(int slot, int angle, int pixels) { return e.x[slot] + pixels * 8 * cos128[normAngle(angle)]; }
int aheadY(int slot, int angle, int pixels) { return e.y[slot] + pixels * 8 * sin128[normAngle(angle)]; }

// ---- 251: the shells ------------------------------------------------------------------

constexpr int kShellSide = 76, kShellAhead = -20;
constexpr int kTurretIndex = 0;
constexpr int kShellRingEvery = 96, kShellRing = 12;

void shellSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::shellGun, kTurretIndex, 0);
  e.fireTimer[slot] = e.mirror[slot] * kShellRingEvery / 2;
}

void shellActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  placeOnCarrier(slot, parentOf(slot), pairSide(slot) * kShellSide, kShellAhead);
  if (phaseAtStart == 0) {
    // Shot-proof while its turret stands.
    if (partFallen(slot, kTurretIndex)) {
      e.hitClass[slot] = hitClass::shootable;
      e.phase[slot] = 1;
    }
  } else if (stepFireTimer(slot, kShellRingEvery) == 0 && !shipOver(slot, ship)) {
    playSe(se::shot(3));
    const int aim = aimAtShip(slot, ship);
    for (int i = 0; i < kShellRing; ++i)
      fireBullet(normAngle(aim + 1024 * i / kShellRing + 512 / kShellRing), e.x[slot], e.y[slot], 20, bulletKind::rice,
                 0, false);
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 252: the turrets --------------------------------------------------------------------

constexpr int kTurretWait = 120, kTurretCycle = 120, kTurretMuzzle = 44;

void turretSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::spark, 0, 0);
  e.fireTimer[slot] = e.mirror[slot] * kTurretCycle / 2;
}

void turretActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  followParent(slot, 0, 0);
  const int aim = aimAtShip(slot, ship);
  turnToward(slot, aim);
  turnToward(slot, aim);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (phaseAtStart == 0) {
    holdHp(slot);
    if (e.timer[slot] >= kTurretWait) {
      e.hitClass[slot] = hitClass::shootable;
      e.phase[slot] = 1;
    }
  } else {
    // Bursts of three needle lines: each line's bullets leave together at
    // rising speeds, so it stretches as it flies.
    const int f = stepFireTimer(slot, kTurretCycle);
    if (f < 24 && f % 8 == 0 && !shipOver(slot, ship)) {
      playSe(se::shot(5));
      const int h = e.heading[slot];
      const int mx = aheadX(slot, h, kTurretMuzzle), my = aheadY(slot, h, kTurretMuzzle);
      for (int k = 0; k < 5; ++k) fireBullet(h, mx, my, 24 + 4 * k, bulletKind::star, 0, false);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 255: the sparks -------------------------------------------------------------------

constexpr int kSparkRadius = 52 * 8, kSparkTurn = 6;
constexpr int kSparkEvery = 150, kSparkRing = 8;

void sparkSetUp(int slot, int) {
  activate(slot);
  e.started[slot] = e.mirror[slot] * 512;
  e.fireTimer[slot] = e.mirror[slot] * kSparkEvery / 2;
}

void sparkActive(int slot, int ship) {
  const int turret = parentOf(slot);
  holdHp(slot);
  // It circles its turret, the left one against the clock.
  e.started[slot] = normAngle(e.started[slot] - pairSide(slot) * kSparkTurn);
  const int a = e.started[slot];
  e.x[slot] = e.x[turret] + kSparkRadius * cos128[a];
  e.y[slot] = e.y[turret] + kSparkRadius * sin128[a];
  e.drawAngle[slot] = normAngle(a + 256);
  if (e.phase[turret] >= 1 && stepFireTimer(slot, kSparkEvery) == 0 && !shipOver(slot, ship))
    for (int i = 0; i < kSparkRing; ++i)
      fireBullet(a + 1024 * i / kSparkRing, e.x[slot], e.y[slot], 12, bulletKind::small, 0, false);
}

// ---- 253: the eye -------------------------------------------------------------------

constexpr int kEyeAhead = 84, kLensIndex = 0;
constexpr int kGazeCycle = 192, kGazeLength = 64, kGazeStep = 4, kGazeSpread = 3;

void eyeSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::lens, kLensIndex, 0);
}

void eyeActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  placeOnCarrier(slot, parentOf(slot), 0, kEyeAhead);
  if (phaseAtStart == 0) {
    holdHp(slot);
    if (partFallen(slot, kLensIndex)) e.phase[slot] = 1;
  } else {
    // Its gaze: a fast stream sweeping across the ship from one side to
    // the other.
    const int f = stepFireTimer(slot, kGazeCycle);
    if (f == 0) playSe(se::shot(6));
    if (f < kGazeLength && f % kGazeStep == 0) {
      const int aim = aimAtShip(slot, ship);
      fireBullet(normAngle(aim + (f - kGazeLength / 2) * kGazeSpread), e.x[slot], e.y[slot], 40, bulletKind::round, 0,
                 false);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 254: the lens gun ---------------------------------------------------------------

constexpr int kLensAhead = 34, kLensCycle = 64;

void lensActive(int slot, int ship) {
  const int eye = parentOf(slot);
  placeOnCarrier(slot, eye, 0, kLensAhead);
  // It opens when the hull starts its fight.
  if (e.phase[parentOf(eye)] < stage3Phase::shells) {
    holdHp(slot);
    return;
  }
  const int f = stepFireTimer(slot, kLensCycle);
  if ((f == 0 || f == 8) && !shipOver(slot, ship)) {
    playSe(se::shot(1));
    const int aim = aimAtShip(slot, ship);
    for (int k = -1; k <= 1; ++k)
      fireBullet(normAngle(aim + 24 * k), e.x[slot], e.y[slot], 28, bulletKind::small, 0, false);
  }
}

// ---- The rows ---------------------------------------------------------------------------

using namespace stage3Part;
constexpr int kShotProof = hitClass::untouchable, kHarmful = hitClass::harmful;

// The eye has 800 hit points (a small target on a hopping hull: once its
// lens is down it falls within a few seconds of fire) and the spark 1
// (never lost: it cannot be hit). Each shell is worth 50000 and its turret
// another 50000, and shooting a turret off also silences its spark; the
// lens (10000) is the key to the eye, and the eye's fall ends this fight
// before the hull's own curtain begins.
constexpr PartType kShellParts[] = {
    //       type      hp    box     class       score  side          set-up       act
    bossPart(shell, 2000, 64, 64, kShotProof, 50000, pairFrom(0), shellSetUp, shellActive),
    bossPart(shellGun, 1500, 64, 64, kShotProof, 50000, kParentsSide, turretSetUp, turretActive),
    // The spark cannot be hit: it goes with its turret.
    bossPart(spark, 1, 16, 16, kShotProof, 0, kParentsSide, sparkSetUp, sparkActive),
    bossPart(eye, 800, 16, 16, kHarmful, 2000, kSingle, eyeSetUp, eyeActive),
    bossPart(lens, 2000, 16, 16, kHarmful, 10000, kSingle, nullptr, lensActive),
};

}  // namespace

void stage3::placeOnCarrier(int slot, int carrier, int side, int ahead) {
  const int h = e.heading[carrier];
  const int across = normAngle(h - 256);
  e.heading[slot] = h;
  e.drawAngle[slot] = across;
  e.x[slot] = e.x[carrier] + ahead * 8 * cos128[h] + side * 8 * cos128[across];
  e.y[slot] = e.y[carrier] + ahead * 8 * sin128[h] + side * 8 * sin128[across];
}

void registerBossStage3Shells() { registerParts(kShellParts); }
