/*
 * Checks how enemyGaugeColour turns a value into a red-to-green colour, and when an enemy flashes
 * red or shows its gauge, by writing the fields of slot 9 in the shared enemies pool.
 */
#include <gtest/gtest.h>

#include "enemies/enemy_draw.h"

namespace {

TEST(EnemyGauge, ColourRunsFromGreenToRed) {
  // Values of 255 or more are full green and 64 or less full red, so 1000 and -5 are clamped; 200
  // gives red 220 with green still 255, and 128 gives full red with green 128.
  const struct {
    int d, r, g;
  } cases[] = {{256, 0, 255}, {255, 0, 255}, {200, 220, 255}, {128, 255, 128},
               {64, 255, 0},  {0, 255, 0},   {-5, 255, 0},    {1000, 0, 255}};
  for (const auto& c : cases) {
    const GaugeColour colour = enemyGaugeColour(c.d);
    EXPECT_EQ(colour.r, c.r) << c.d;
    EXPECT_EQ(colour.g, c.g) << c.d;
    EXPECT_EQ(colour.b, 0) << c.d;
  }
}

}  // namespace

#include "world/object_pool.h"

namespace {

TEST(EnemyGauge, FlashAndGaugeFollowTheHit) {
  const struct {
    const char* what;
    int state, hitFlash, hitClass, hp;
    bool red, gauge;
  } cases[] = {
      {"hit frame", 2, 63, 2, 500, true, true},    {"next frame", 2, 62, 2, 500, true, true},
      {"third frame", 2, 61, 2, 500, false, true}, {"half a second on", 2, 31, 2, 500, false, true},
      {"gauge gone", 2, 30, 2, 500, false, false}, {"class 8 shows a gauge", 2, 63, 8, 500, true, true},
      {"untouchable", 2, 63, 1, 500, true, false}, {"dying", 3, 128, 2, 500, true, false},
      {"nearly dead", 2, 63, 2, 10, true, false},
  };
  // Red shows for hit flash 63 and 62 but not 61; the gauge lasts while the flash is above 30, and
  // these cases hide it for hit class 1, state 3 and hp 10.
  for (const auto& c : cases) {
    enemies.state[9] = c.state;
    enemies.hitFlash[9] = c.hitFlash;
    enemies.hitClass[9] = c.hitClass;
    enemies.hp[9] = c.hp;
    EXPECT_EQ(enemyFlashesRed(9), c.red) << c.what;
    EXPECT_EQ(enemyShowsGauge(9), c.gauge) << c.what;
  }
}

}  // namespace
