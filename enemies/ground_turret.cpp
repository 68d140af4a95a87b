/*
 * Runs a fixed ground gun: act rides the camera layer and, on its fire-timer cycle, shoots a line
 * of aimed bullets unless the ship is within kTurretHoldRadius, while burn loops the wreck frames
 * during the ground wreck sequence. The three steps form one programme registered for the turret
 * type.
 */
#include "enemies/ground_turret.h"
#include "enemies/programme_steps.h"

#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kHitPoints = 200;
constexpr int kFireCycle = 128;
constexpr int kLineLength = 8;  // bullets per shot, each a little faster
constexpr int kFirstSpeed = 16, kSpeedStep = 2;
constexpr int kBulletKind = bulletKind::small;
constexpr int kDeathSound = se::kBom2;
constexpr int kWreckMargin = 64, kWreckBurstFrames = 30;
constexpr int kLeaveMargin = 64;

constexpr EnemyStart kStart{.hp = kHitPoints,
                            .hitClass = hitClass::shootable,
                            .score = 1000,
                            .dropCount = 1,
                            .drawLayer = drawLayer::raised,
                            .deathSound = kDeathSound};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] -= 0x20000;
}

// A line of bullets at one angle that stretches as it flies.
void fireLine(int slot, int ship) {
  const int angle = aimAngle(player.x[ship], player.y[ship], e.x[slot], e.y[slot]);
  // Speeds run 16, 18, … 30 at one shared angle, so the faster bullets pull ahead and the line
  // lengthens as it flies.
  for (int k = 0; k < kLineLength; ++k)
    fireBullet(angle, e.x[slot], e.y[slot], kFirstSpeed + kSpeedStep * k, kBulletKind, 0, true);
}

void act(int slot, int ship) {
  // Fixed to the ground, which moves with the camera layer.
  rideCameraLayer(slot);

  // The return value is unused: the test below reads the stored timer, so a line fires only on the
  // step where it is 0.
  stepFireTimer(slot, kFireCycle);
  const bool shipClose = withinRadius(e.x[slot], e.y[slot], kTurretHoldRadius, player.x[ship], player.y[ship]);
  if (e.fireTimer[slot] == 0 && !shipClose) fireLine(slot, ship);

  if (e.y[slot] > (fieldMaxY + kLeaveMargin) * kPixel) e.state[slot] = objectState::free;
}

// A burning wreck: frames 2..3 loop while it scrolls away.
void burn(int slot, int) {
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  animate(slot, 2);
  // Wraps the animation back to frame 2 once it passes 3, keeping the wreck on frames 2 and 3.
  if (e.frame[slot] > 3) e.frame[slot] = 2;
  groundWreckDeath(slot, kWreckMargin, kWreckBurstFrames);
}

constexpr Programme kGroundTurret{setUp, act, burn};

}  // namespace

void registerGroundTurret() { registerProgramme(kGroundTurretType, kGroundTurret); }
