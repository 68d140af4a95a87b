#include <gtest/gtest.h>

#include "enemies/enemy_draw.h"

namespace {

TEST(EnemyGauge, ColourRunsFromGreenToRed) {
  const struct {
    int d, r, g;
  } cases[] = {{256, 0, 255}, {255, 0, 255}, {200, 220, 255}, {128, 255, 128}, {64, 255, 0}, {0, 255, 0},
               {-5, 255, 0}, {1000, 0, 255}};
  for (const auto& c : cases) {
    const GaugeColour colour = enemyGaugeColour(c.d);
    EXPECT_EQ(colour.r, c.r) << c.d;
    EXPECT_EQ(colour.g, c.g) << c.d;
    EXPECT_EQ(colour.b, 0) << c.d;
  }
}

}  // namespace
