/*
 * Checks the angle helpers on a turn of 1024 units (positive y points down on screen, so 256 is
 * straight below and 768 straight above), plus sign, clamp, shuffle16, withinRadius and the game's
 * seeded generator, each against a table of inputs and expected outputs.
 */
#include <gtest/gtest.h>

#include "world/angles.h"
#include "world/random.h"

namespace {

// Two inputs and the result expected from them, for the angleDiff table.
struct IntCase {
  int a, b, expected;
};

TEST(Angles, NormAngleWrapsIntoOneTurn) {
  const struct {
    int in, out;
  } cases[] = {{0, 0},
               {1023, 1023},
               {1024, 0},
               {-1, 1023},
               {-1024, 0},
               {-8192, 0},
               {8192 + 5, 5},
               // far below -8192 a plain remainder would go negative
               {-9000, 216},
               {-2147483647 - 1, 0}};
  // A plain remainder is not enough for large negatives: -9000 plus nine turns (9216) gives 216,
  // and the smallest int is an exact multiple of 1024, so it maps to 0.
  for (const auto& c : cases) EXPECT_EQ(normAngle(c.in), c.out) << c.in;
}

// a - b is folded into half a turn either way: 1 - 1022 = -1021 becomes 3, 513 becomes -511, and
// an exact half turn keeps its sign, so both 512 and -512 come back.
TEST(Angles, AngleDiffFoldsIntoHalfTurns) {
  const IntCase cases[] = {{1, 1022, 3},  {1022, 1, -3},  {512, 0, 512}, {0, 512, -512},
                           {0, 513, 511}, {513, 0, -511}, {100, 100, 0}, {768, 256, 512}};
  for (const auto& c : cases) EXPECT_EQ(angleDiff(c.a, c.b), c.expected) << c.a << " - " << c.b;
}

// Only an offset with dx exactly 0 takes the straight-up or straight-down shortcut; dx of 1 goes
// through the arctangent and lands one unit past 768, and the same point, with dx and dy both 0,
// comes out as 0.
TEST(Angles, AimAnglePointsAtTheTarget) {
  const struct {
    int tx, ty, fx, fy, expected;
  } cases[] = {
      {100, 0, 0, 0, 0},            // right
      {0, 100 * 1024, 0, 0, 256},   // straight below
      {0, -100 * 1024, 0, 0, 768},  // straight above
      {1, -100 * 1024, 0, 0, 769},  // one unit to the side is not straight
      {-100, 0, 0, 0, 512},         // left
      {100, 100, 0, 0, 128},        // down-right
      {-100, 100, 0, 0, 384},       // down-left
      {-100, -100, 0, 0, 640},      // up-left
      {300, 100, 0, 0, 52},         // atan(1/3) * 512 / pi = 52.4, truncated
      {100, -100, 0, 0, 896},       // up-right
      {5, 7, 5, 7, 0},              // same point
  };
  for (const auto& c : cases)
    EXPECT_EQ(aimAngle(c.tx, c.ty, c.fx, c.fy), c.expected) << c.tx << "," << c.ty << " from " << c.fx << "," << c.fy;
}

TEST(Angles, SignClampAndShuffle) {
  EXPECT_EQ(sign(-7), -1);
  EXPECT_EQ(sign(0), 0);
  EXPECT_EQ(sign(9), 1);
  // max comes before min
  EXPECT_EQ(clamp(50, 10, -10), 10);
  EXPECT_EQ(clamp(-50, 10, -10), -10);
  EXPECT_EQ(clamp(3, 10, -10), 3);
  // shuffle16 depends only on its argument modulo 16: adding 16 * 37 changes nothing, and -1 maps
  // as 15 does, to 7.
  const int expected[16] = {4, 13, 1, 10, 6, 3, 14, 11, 9, 2, 0, 8, 5, 12, 15, 7};
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(shuffle16(k), expected[k]);
    EXPECT_EQ(shuffle16(k + 16 * 37), expected[k]);
  }
  EXPECT_EQ(shuffle16(-1), 7);
}

// Both points are cut to whole pixels of 1024 units before the distance is compared, and only a
// distance strictly below the radius counts: a 3-4-5 offset is outside radius 5, and 1023 and 0
// share pixel 0.
TEST(Angles, WithinRadiusTruncatesToPixelsFirst) {
  const struct {
    int ox, oy, r, x, y;
    bool inside;
  } cases[] = {
      {0, 0, 11, 10 * 1024 + 1023, 0, true},                                         // 10 pixels after truncation
      {0, 0, 10, 10 * 1024 + 1023, 0, false}, {0, 0, 5, 3 * 1024, 4 * 1024, false},  // on the circle is outside
      {0, 0, 6, 3 * 1024, 4 * 1024, true},    {1023, 0, 1, 0, 0, true},              // both truncate to pixel 0
      {-1 * 1024, 0, 1, 0, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(withinRadius(c.ox, c.oy, c.r, c.x, c.y), c.inside) << c.x << "," << c.y;
}

// The killGroup test recomputes a draw from this generator after seeding it with 1, so it relies
// on this same sequence.
TEST(GameRandom, ReproducesTheClassicSequence) {
  game::srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int v : expected) EXPECT_EQ(game::rand(), v);
  game::srand(1);
  EXPECT_EQ(game::rand(), 41);  // reseeding restarts the sequence
}

}  // namespace
