// Projectile enemies 480..487: rockets, a thrown bomb, shell carriers, a
// spraying drone and homing missiles. Each waits out its delay in phase 0,
// then acts in phase 1 with `timer` counting its frames.
#include "enemies/projectiles.h"

#include <cstdlib>

#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme.h"
#include "world/angles.h"
#include "world/playfield.h"
#include "world/random.h"

namespace {

constexpr int kSmokeKind = particleKind::smoke;
constexpr int kSmokeSpeed = 2;
constexpr int kFallFrames = 8;
constexpr bool kNoWalls = true, kWallTest = false;

int& frames(int slot) { return enemies.timer[slot]; }

void smoke(int slot) {
  const int angle = game::rand() % kAngleTurn;
  spawnParticle(enemies.x[slot], enemies.y[slot], kSmokeKind, angle, kSmokeSpeed);
}

void setVelocity(int slot, int divisor) {
  const int h = normAngle(enemies.heading[slot]);
  enemies.vx[slot] = enemies.param[slot] * cos128[h] / divisor;
  enemies.vy[slot] = enemies.param[slot] * sin128[h] / divisor;
}

void shoot(int slot, int angle, int speed, int kind, int delay, bool ignoreWalls) {
  fireBullet(normAngle(angle), enemies.x[slot], enemies.y[slot], speed, kind, delay, ignoreWalls);
}

// An accelerating rocket.
void rocket(int slot) {
  if (frames(slot) % 2 == 0) {
    smoke(slot);
    enemies.param[slot] += 1;
  }
  setVelocity(slot, 1);
}

// A rocket that drops pairs of bullets to its sides, opening wider.
void pairRocket(int slot) {
  if (frames(slot) % 2 == 0) smoke(slot);
  const int t = enemies.fireTimer[slot]++;
  if (t % 8 == 0) {
    const int spread = t * 4 + 128;
    shoot(slot, enemies.heading[slot] + spread, 8, bulletKind::shuriken, 0, kNoWalls);
    shoot(slot, enemies.heading[slot] - spread, 8, bulletKind::shuriken, 0, kNoWalls);
  }
  enemies.param[slot] += 1;
  setVelocity(slot, 2);
}

// A thrown bomb: fast sideways, falling under gravity.
void bomb(int slot) {
  enemies.vy[slot] += 32;
  enemies.drawAngle[slot] = 256;
}

// A slow carrier that sheds rings of eight.
void ringCarrier(int slot) {
  if (frames(slot) % 2 == 0) smoke(slot);
  if (frames(slot) % 32 == 0)
    for (int k = 0; k < 8; ++k) shoot(slot, enemies.heading[slot] + 128 * k, 12, bulletKind::round, 0, kNoWalls);
  enemies.param[slot] += 1;
  setVelocity(slot, 4);
}

// Flies and sprays a sweeping fan for half of every 128 frames, then hovers.
void sprayer(int slot) {
  const int s = 2 * enemies.mirror[slot] - 1;
  if (frames(slot) % 2 == 0) smoke(slot);
  const int t = (enemies.fireTimer[slot] + 1) % 128;
  enemies.fireTimer[slot] = t;
  if (t < 64) {
    setVelocity(slot, 1);
    shoot(slot, s * t * 16 + 256, 2 * std::abs(t % 8 - 4) + 10, bulletKind::shuriken, 0, kNoWalls);
  } else {
    enemies.vx[slot] = 0;
    enemies.vy[slot] = 0;
  }
  enemies.drawAngle[slot] = normAngle((s * t + 16) * 16);
}

// Homing: the ship, or after 600 frames or low on the screen a point far
// below it, so a missile that missed flies off the bottom.
void homeOnShip(int slot) {
  int targetY = player.y[0];
  if (frames(slot) > 600 || enemies.y[slot] / kPixel > 400) targetY = 640 * kPixel;
  const int toward = aimAngle(player.x[0], targetY, enemies.x[slot], enemies.y[slot]);
  enemies.heading[slot] = normAngle(enemies.heading[slot] + 3 * sign(angleDiff(toward, enemies.heading[slot])));
  enemies.drawAngle[slot] = enemies.heading[slot];
}

void missile(int slot) {
  if (frames(slot) % 4 == 0) smoke(slot);
  if (frames(slot) % 8 == 0 && enemies.y[slot] / kPixel < 420) {
    const int aim = aimAngle(player.x[0], player.y[0], enemies.x[slot], enemies.y[slot]);
    shoot(slot, aim, 16, bulletKind::pellet, 1, kWallTest);
  }
  enemies.param[slot] = clamp(enemies.param[slot] + 1, 256, -128);
  homeOnShip(slot);
  setVelocity(slot, 8);
}

void flap(int slot) {
  animate(slot, 4);
  if (enemies.frame[slot] > 1) enemies.frame[slot] = 0;
}

// Straight flight, dropping pairs of delayed bullets to both sides.
void mineLayer(int slot) {
  flap(slot);
  const int t = frames(slot);
  if (t % 8 != 0) return;
  const int speed = 64 - t / 4;
  const int delay = 2 * std::abs((t / 8) % 6 - 3) + 6;
  shoot(slot, enemies.heading[slot] + 256, speed, bulletKind::small, delay, kWallTest);
  shoot(slot, enemies.heading[slot] - 256, speed, bulletKind::small, delay, kWallTest);
}

void tailGunner(int slot) {
  flap(slot);
  if (frames(slot) % 8 == 0) shoot(slot, enemies.heading[slot] + 512, 16, bulletKind::pellet, 16, kWallTest);
  enemies.param[slot] += 1;
  homeOnShip(slot);
  setVelocity(slot, 4);
}

struct Projectile {
  void (*act)(int slot);
  void (*start)(int slot);  // once, when the delay runs out
  int imageRow;
  bool homing;  // freed below the field rather than by the common rule
};

void throwFaster(int slot) { enemies.vx[slot] *= 8; }

// The kinds share two pictures: the rocket's and the drone's.
constexpr int kRocketRow = enemyType::rocket, kDroneRow = enemyType::mineDrone;

constexpr Projectile kProjectiles[kProjectileKinds] = {
    {rocket, nullptr, kRocketRow, false},   {pairRocket, nullptr, kRocketRow, false},
    {bomb, throwFaster, kRocketRow, false}, {ringCarrier, nullptr, kRocketRow, false},
    {sprayer, nullptr, kRocketRow, false},  {missile, nullptr, kRocketRow, true},
    {mineLayer, nullptr, kDroneRow, false}, {tailGunner, nullptr, kDroneRow, true},
};

const Projectile* projectileOf(int slot) {
  const int kind = enemies.type[slot] - kProjectileFirstType;
  return kind >= 0 && kind < kProjectileKinds ? &kProjectiles[kind] : nullptr;
}

void setUp(int slot, int) {
  const Projectile* p = projectileOf(slot);
  if (p == nullptr) return;
  enemies.imageRow[slot] = p->imageRow;
  enemies.mirror[slot] = enemies.timer[slot] & 1;
  activate(slot);
}

void act(int slot, int) {
  const Projectile* p = projectileOf(slot);
  if (p == nullptr) return;
  if (enemies.phase[slot] == 0) {
    if (--enemies.timer[slot] >= 0) return;
    enemies.phase[slot] = 1;
    enemies.timer[slot] = 0;
    if (p->start) p->start(slot);
  }
  frames(slot) += 1;
  p->act(slot);
  enemies.x[slot] += enemies.vx[slot];
  enemies.y[slot] += enemies.vy[slot];
  if (p->homing) {
    if (enemies.y[slot] > (fieldMaxY + 64) * kPixel) enemies.state[slot] = objectState::free;
  } else {
    freeIfOffField(slot);
  }
}

void die(int slot, int) {
  if (projectileOf(slot) != nullptr) fallDeath(slot, kFallFrames);
}

constexpr Programme kProjectile{setUp, act, die};

}  // namespace

void registerProjectileBehaviours() {
  for (int kind = projectileKind::rocket; kind < kProjectileKinds; ++kind)
    registerProgramme(kProjectileFirstType + kind, kProjectile);
}
