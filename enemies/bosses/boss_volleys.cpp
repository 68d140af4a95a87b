#include "enemies/bosses/boss_volleys.h"

#include "combat/enemy_bullets.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {
constexpr int kRadius = 480;  // table units: 60 pixels
constexpr int kKind = 1, kSpeed = 32, kDelay = 8;
}  // namespace

void mirroredPair(int slot) {
  const int f = enemies.fireTimer[slot];
  const int a = normAngle(4 * (f % 256));
  const int u = normAngle(6 * (f % 171));
  for (int s = -1; s <= 1; s += 2) {
    const int angle = s < 0 ? normAngle(s * u + 96) : normAngle(u + 416);
    fireBullet(angle, enemies.x[slot] + s * cos128[a] * kRadius, enemies.y[slot] + sin128[a] * kRadius, kSpeed, kKind,
               kDelay, false);
  }
}
