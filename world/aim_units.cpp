#include "world/aim_units.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kUnitsPerRadian = 162.974661726101;

// Below 1/256 the units are 0 (the first step is near 1/163); from 4096 on
// the table hands over to atan (atan(4096) is 255.96 units, so 255 steps lie
// below it).
constexpr double kTableStart = 1.0 / 256;
constexpr double kTableEnd = 4096.0;
constexpr int kSteps = 255;
// A bucket is a ratio's exponent and the top 7 bits of its mantissa: less
// than 1/128 of the ratio wide, so it holds at most two steps.
constexpr int kBucketShift = 45;
// The width of the doubtful band around each step, relative to the ratio: far
// wider than the error of any maths library near a step (about 1e-15), far
// narrower than the gaps between steps.
constexpr double kGuard = 1.0 / (1 << 24);

constexpr uint64_t bitsOf(double r) { return std::bit_cast<uint64_t>(r); }

struct StepTable {
  // step[k]: the least ratio whose units are k or more (k = 1..255);
  // step[0] = 0, step[256] = the end of the table.
  std::array<double, kSteps + 2> step{};
  // Inside [sureFrom[k], sureTo[k]) the units are k.
  std::array<double, kSteps + 1> sureFrom{}, sureTo{};
  uint64_t firstBucket = bitsOf(kTableStart) >> kBucketShift;
  // The units at the lowest ratio of each bucket.
  std::array<uint8_t, ((bitsOf(kTableEnd) - bitsOf(kTableStart)) >> kBucketShift) + 1> bucketUnits{};

  StepTable() {
    for (int k = 1; k <= kSteps; ++k) {
      // Positive doubles order like their bit patterns: bisect over the bits.
      uint64_t lo = bitsOf(step[k - 1]), hi = bitsOf(kTableEnd);
      while (lo < hi) {
        const uint64_t mid = lo + (hi - lo) / 2;
        if (atanUnitsDirect(std::bit_cast<double>(mid)) >= k)
          hi = mid;
        else
          lo = mid + 1;
      }
      step[k] = std::bit_cast<double>(lo);
    }
    step[kSteps + 1] = kTableEnd;
    for (int k = 0; k <= kSteps; ++k) {
      sureFrom[k] = k == 0 ? 0.0 : step[k] * (1 + kGuard);
      sureTo[k] = k == kSteps ? kTableEnd : step[k + 1] * (1 - kGuard);
    }
    int k = 0;
    for (uint64_t b = 0; b < bucketUnits.size(); ++b) {
      const double low = std::bit_cast<double>((firstBucket + b) << kBucketShift);
      while (k < kSteps && low >= step[k + 1]) ++k;
      bucketUnits[b] = static_cast<uint8_t>(k);
    }
  }
};

const StepTable& table() {
  static const StepTable t;
  return t;
}

}  // namespace

int atanUnitsDirect(double r) { return static_cast<int>(std::atan(r) * kUnitsPerRadian); }

int atanUnits(double r) {
  const double m = std::fabs(r);
  if (m < kTableStart) return 0;
  if (m < kTableEnd) {
    const StepTable& t = table();
    int k = t.bucketUnits[(bitsOf(m) >> kBucketShift) - t.firstBucket];
    while (m >= t.step[k + 1]) ++k;
    if (m >= t.sureFrom[k] && m < t.sureTo[k]) return r < 0 ? -k : k;
  }
  return atanUnitsDirect(r);
}
