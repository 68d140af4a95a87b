/*
 * Two shared bullet patterns that only place bullets. mirroredPair fires one mirrored pair per
 * call from points circling the centre. doubleRingFan fires two mirrored fans of eight rings each,
 * from points to the left and right.
 */
#include "enemies/bosses/boss_volleys.h"

#include "combat/enemy_bullets.h"
#include "enemies/enemy_movement.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/units.h"

namespace {

constexpr int kPairRadius = 60 * 8;  // table units: 60 pixels
constexpr int kPairKind = bulletKind::round, kPairSpeed = 32, kPairDelay = 8;

constexpr int kFanOffset = 64 * kPixel;
constexpr int kFanRings = 8, kFanRing = 16, kFanTurn = 4;
constexpr int kFanKind = bulletKind::boomerang, kFanSpeed = 48, kFanSpeedStep = 4, kFanDelayStep = 4;

}  // namespace

void mirroredPair(int x, int y, int f) {
  // f % 256 * 4 sweeps the spawn point once round per 256 counts. f % 171 * 6 turns the firing
  // angle at a different rate, so point and angle drift apart.
  const int a = normAngle(4 * (f % 256));
  const int u = normAngle(6 * (f % 171));
  // The right bullet's point and angle are the left one's mirrored about
  // the vertical through (x, y): 512 - (96 - u) = u + 416.
  for (int s = -1; s <= 1; s += 2) {
    const int angle = s < 0 ? normAngle(96 - u) : normAngle(u + 416);
    fireBullet(angle, x + s * cos128[a] * kPairRadius, y + sin128[a] * kPairRadius, kPairSpeed, kPairKind, kPairDelay,
               false);
  }
}

void doubleRingFan(int x, int y, int ship) {
  // r takes only -4 (left point) and +4 (right point), so each side's rings turn in its own
  // direction.
  for (int r = -kFanTurn; r <= kFanTurn; r += 2 * kFanTurn) {
    const int px = x + (r < 0 ? -kFanOffset : kFanOffset);
    const int aim = aimAtShipFrom(px, y, ship);
    // Ring m is turned r*m further, flies at 48 + 4m and is delayed 4m. Ring 7, for example, flies
    // at speed 76 with delay 28.
    for (int m = 0; m < kFanRings; ++m)
      for (int i = 0; i < kFanRing; ++i)
        fireBullet(normAngle(aim + 64 * i + r * m), px, y, kFanSpeed + kFanSpeedStep * m, kFanKind, kFanDelayStep * m,
                   false);
  }
}
