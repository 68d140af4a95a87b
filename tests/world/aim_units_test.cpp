// The table behind aimAngle must give what the library's atan gives, for every
// ratio a replay can produce: a different answer would change a replay.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "world/aim_units.h"
#include "world/angles.h"

namespace {

// aimAngle as it was written before the table.
int aimAngleDirect(int targetX, int targetY, int fromX, int fromY) {
  int dx = targetX - fromX;
  const int dy = targetY - fromY;
  if (dx == 0 && dy != 0) return dy > 0 ? 256 : 768;
  if (dx == 0) dx = 1;
  int a = atanUnitsDirect(static_cast<double>(dy) / dx);
  if (dx < 0) a += 512;
  if (dx > 0 && dy < 0) a += 1024;
  a %= kAngleTurn;
  if (a < 0) a += kAngleTurn;
  return a;
}

double nextUp(double r, int64_t ulps) { return std::bit_cast<double>(std::bit_cast<int64_t>(r) + ulps); }

// Every step of the units lies where the result changes: walk the units up
// ratio by ratio near each step, from both sides and with both signs, a few
// thousand doubles wide (the table's doubtful band starts 2^28 doubles away,
// so this covers the table's own answers right up to it, and the band's edges).
TEST(AimUnits, MatchesTheLibraryAroundEveryStep) {
  int checked = 0;
  for (int k = 1; k <= 255; ++k) {
    // The step: bisect the direct units over the doubles.
    int64_t lo = 0, hi = std::bit_cast<int64_t>(4096.0);
    while (lo < hi) {
      const int64_t mid = lo + (hi - lo) / 2;
      if (atanUnitsDirect(std::bit_cast<double>(mid)) >= k)
        hi = mid;
      else
        lo = mid + 1;
    }
    const double step = std::bit_cast<double>(lo);
    for (double centre : {step, step * (1 + 1.0 / (1 << 24)), step * (1 - 1.0 / (1 << 24))}) {
      for (int64_t u = -1500; u <= 1500; ++u) {
        const double r = nextUp(centre, u);
        ASSERT_EQ(atanUnits(r), atanUnitsDirect(r)) << std::hexfloat << r;
        ASSERT_EQ(atanUnits(-r), atanUnitsDirect(-r)) << std::hexfloat << -r;
        checked += 2;
      }
    }
  }
  EXPECT_EQ(checked, 255 * 3 * 3001 * 2);
}

TEST(AimUnits, MatchesTheLibraryAtTheEdgesAndOddValues) {
  const double cases[] = {0.0,
                          -0.0,
                          1.0 / 256,
                          -1.0 / 256,
                          1.0,
                          -1.0,
                          4096.0,
                          -4096.0,
                          4095.999999999,
                          1e9,
                          -1e9,
                          4294967295.0,
                          1e300,
                          INFINITY,
                          -INFINITY,
                          NAN,
                          1e-300,
                          std::nextafter(1.0 / 256, 0.0),
                          std::nextafter(4096.0, 0.0)};
  for (double r : cases) EXPECT_EQ(atanUnits(r), atanUnitsDirect(r)) << r;
}

// Every pair of offsets within 1024 units of each other (one pixel and more),
// then a fixed random sample from small to full-range offsets.
TEST(AimUnits, AimAngleMatchesTheDirectFormula) {
  for (int dy = -1024; dy <= 1024; ++dy)
    for (int dx = -1024; dx <= 1024; ++dx)
      ASSERT_EQ(aimAngle(dx, dy, 0, 0), aimAngleDirect(dx, dy, 0, 0)) << dx << "," << dy;
  std::mt19937 gen(20261214);
  for (int shift : {12, 16, 20, 24, 31}) {
    std::uniform_int_distribution<int> d(-(1 << (shift - 1)), (1 << (shift - 1)) - 1);
    for (int n = 0; n < 200000; ++n) {
      const int tx = d(gen), ty = d(gen), fx = d(gen), fy = d(gen);
      ASSERT_EQ(aimAngle(tx, ty, fx, fy), aimAngleDirect(tx, ty, fx, fy)) << tx << "," << ty << " " << fx << "," << fy;
    }
  }
}

}  // namespace
