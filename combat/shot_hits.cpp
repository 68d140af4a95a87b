// Shots against enemies: the hit test, the points of a hit, and the kill.
#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/bullet_cancel.h"
#include "combat/items.h"
#include "combat/particles.h"
#include "combat/player_shots.h"
#include "combat/scoring.h"
#include "world/angles.h"
#include "world/playfield.h"
#include "world/random.h"
#include "world/run_state.h"
#include "world/units.h"
#include "world/wall_test.h"

namespace {

// Scales a base score by the difficulty rate, then by the score multiplier, each read as tenths
// and truncated: base 100, rate 12, multiplier 15 gives 100*12/10 = 120, then 120*15/10 = 180.
int rated(int base) { return ((base * run.difficultyRate) / 10 * run.scoreMultiplier) / 10; }

// Tests whether the two boxes overlap in field units. Both half sizes are in pixels, so their sum
// is scaled by kPixel before it is compared with the distance between centres.
bool touches(int shot, int e) {
  if (enemies.state[e] != objectState::active || enemies.hitClass[e] == hitClass::untouchable) return false;
  if (enemies.y[e] + enemies.halfHeight[e] * kPixel <= fieldMinY * kPixel) return false;  // still above the field
  // Ground enemies are shielded by walls.
  if (enemies.drawLayer[e] < drawLayer::air && isWall(shots.x[shot], shots.y[shot])) return false;
  return std::abs(shots.x[shot] - enemies.x[e]) < (shots.halfWidth[shot] + enemies.halfWidth[e]) * kPixel &&
         std::abs(shots.y[shot] - enemies.y[e]) < (shots.halfHeight[shot] + enemies.halfHeight[e]) * kPixel;
}

// Returns whether the shot goes on to further enemies.
bool hit(int shot, int e) {
  const bool pierces = piercing(shots.type[shot]);
  playSe(se::kHit);
  if (!pierces) {
    // Only non-piercing hits may spark, and then only on a coin flip.
    const int spark = game::rand() % 2;
    if (spark == 0) spawnSpark(shots.x[shot], shots.y[shot]);
  }
  // Shots that hit right after leaving the ship are worth the most.
  addScore(rated(shots.pointCount[shot]), kScoreHit);
  // A piercing shot lives on and loses one damage per enemy it hits; any other shot starts
  // vanishing at animation frame 4.
  if (pierces) {
    shots.damage[shot] = clamp(shots.damage[shot] - 1, 1024, 1);
  } else {
    shots.state[shot] = shotState::vanishing;
    shots.frame[shot] = 4;
    shots.frameTick[shot] = 0;
  }
  enemies.hp[e] -= shots.damage[shot];
  enemies.hitFlash[e] = 63;
  // Only hit points below zero kill, so an enemy left at exactly 0 lives on.
  if (enemies.hp[e] < 0) killEnemy(e);
  return pierces;
}

}  // namespace

void collectShotTargets(ShotTargets& targets) {
  const int n = enemyPool.slotsInUse();
  int count = 0;
  for (int e = enemyPool.nextInUse(0, n); e < n; e = enemyPool.nextInUse(e + 1, n))
    if (enemies.state[e] == objectState::active && enemies.hitClass[e] != hitClass::untouchable)
      targets.slot[count++] = static_cast<int16_t>(e);
  targets.count = count;
}

void hitEnemies(int shot, const ShotTargets& targets) {
  for (int k = 0; k < targets.count; ++k) {
    const int e = targets.slot[k];
    // touches rechecks each target's state, so a target killed earlier this frame is skipped; the
    // first hit by a non-piercing shot ends the scan.
    if (touches(shot, e) && !hit(shot, e)) return;
  }
}

void hitEnemies(int shot) {
  // Static so the list's storage is reused; it is rebuilt on every call.
  static ShotTargets targets;
  collectShotTargets(targets);
  hitEnemies(shot, targets);
}

void killEnemy(int e) {
  enemies.state[e] = objectState::dying;
  enemies.started[e] = 0;
  enemies.deathTimer[e] = 0;
  enemies.timer[e] = 0;
  enemies.hitFlash[e] = 128;
  const int spin = game::rand() % 8;
  enemies.spin[e] = spin - 4;
  const int x = enemies.x[e], y = enemies.y[e];
  const int points = rated(enemies.score[e]);
  addScore(points, kScoreEnemy);
  spawnBurst(x, y, 8, particleKind::fireball, 4, 16);
  spawnPopup(x, y, points, 1, 0, 1);
  playSe(se::kBom2);
  cancelBullets(x, y, enemies.halfHeight[e] + enemies.halfWidth[e]);
  dropItems(x, y, enemies.dropCount[e], enemies.dropBonus[e]);
}
