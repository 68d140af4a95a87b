// Angles and small integer helpers of the play logic. Angles are 1024 units
// per turn: 0 right, 256 down, 512 left, 768 up.
#pragma once

#include <array>
#include <cstdint>

constexpr int kAngleTurn = 1024;
// The headings of an enemy that faces the ship below it, and of one that
// faces up the screen (its images are drawn facing up).
constexpr int kFacingDown = 256, kFacingUp = 768;
// Radians per angle unit, used only when drawing.
constexpr double kRadiansPerAngle = 0.006135;

// 128 * sin / cos of angle i + 1 (one step ahead), truncated toward zero.
// Built once at start-up by buildTrigTables().
extern std::array<int32_t, kAngleTurn> sin128;
extern std::array<int32_t, kAngleTurn> cos128;
void buildTrigTables();

// a reduced into 0..1023: (a + 8192) mod 1024, which the low ten bits give
// for every a (also below -8192, where a remainder would go negative and
// index the tables out of range).
constexpr int normAngle(int a) { return a & (kAngleTurn - 1); }

// a - b folded into -512..512.
constexpr int angleDiff(int a, int b) {
  int d = a - b;
  if (d > 512) d -= kAngleTurn;
  if (d < -512) d += kAngleTurn;
  return d;
}

// Angle 0..1023 from (fromX, fromY) toward (targetX, targetY).
int aimAngle(int targetX, int targetY, int fromX, int fromY);

constexpr int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// v limited to min..max (note the order: max first).
constexpr int clamp(int v, int max, int min) { return v > max ? max : (v < min ? min : v); }

// Whether (x, y) lies within r pixels of (objX, objY); every coordinate is
// truncated to whole pixels first.
constexpr bool withinRadius(int objX, int objY, int r, int x, int y) {
  const int64_t dx = x / 1024 - objX / 1024;
  const int64_t dy = y / 1024 - objY / 1024;
  return dx * dx + dy * dy < int64_t{r} * r;
}

// Fixed permutation of 0..15, a cheap deterministic spread indexed by frame
// counters. k may be negative (taken modulo 16 into 0..15).
constexpr int shuffle16(int k) {
  constexpr std::array<int, 16> table = {4, 13, 1, 10, 6, 3, 14, 11, 9, 2, 0, 8, 5, 12, 15, 7};
  return table[static_cast<unsigned>(k) % 16u];
}
