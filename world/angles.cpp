#include "world/angles.h"

#include <cmath>

#include "world/aim_units.h"

std::array<int32_t, kAngleTurn> sin128;
std::array<int32_t, kAngleTurn> cos128;

void buildTrigTables() {
  constexpr double kPi = 3.14159265358979323846;
  for (int i = 0; i < kAngleTurn; ++i) {
    const double a = 2.0 * kPi * (i + 1) / kAngleTurn;
    sin128[i] = static_cast<int32_t>(128.0 * std::sin(a));
    cos128[i] = static_cast<int32_t>(128.0 * std::cos(a));
  }
}

int aimAngle(int targetX, int targetY, int fromX, int fromY) {
  int dx = targetX - fromX;
  const int dy = targetY - fromY;
  // Straight above or below aims exactly up or down; the general formula
  // (with dx taken as 1) would land one unit short of it.
  if (dx == 0 && dy != 0) return dy > 0 ? 256 : 768;
  if (dx == 0) dx = 1;
  int a = atanUnits(static_cast<double>(dy) / dx);
  if (dx < 0) a += 512;
  if (dx > 0 && dy < 0) a += 1024;
  a %= kAngleTurn;
  if (a < 0) a += kAngleTurn;
  return a;
}
