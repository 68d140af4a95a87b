#include "platform/soft_blit.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr uint32_t A = 0xFF0000AA, B = 0xFF0000BB, C = 0xFF0000CC, D = 0xFF0000DD, kBack = 0xFF101010;
constexpr double kQuarter = 1.5707963267948966;

// Draws the 2 x 2 source [A B / C D] centred at (4, 4) on an 8 x 8 canvas.
std::vector<uint32_t> draw(double size, double angle, bool flipX, bool flipY,
                           plat::SoftBlend blend = plat::SoftBlend::kBlend, uint8_t alpha = 255) {
  std::array<uint32_t, 4> src{A, B, C, D};
  std::vector<uint32_t> canvas(64, kBack);
  plat::Pixels s{src.data(), 2, 2, 2}, d{canvas.data(), 8, 8, 8};
  plat::softDraw(s, d, {0, 0, 2, 2, 4.0, 4.0, size, size, angle, flipX, flipY, blend, alpha, 255, 255, 255});
  return canvas;
}

TEST(SoftBlit, RotatesClockwiseMirrorsAndScales) {
  struct Case {
    double size, angle;
    bool flipX, flipY;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;  // pixels (3,3) (4,3) (3,4) (4,4)
  } cases[] = {
      {2, 0, false, false, A, B, C, D},
      {2, kQuarter, false, false, C, A, D, B},
      {2, 2 * kQuarter, false, false, D, C, B, A},
      {2, 0, true, false, B, A, D, C},
      {2, 0, false, true, C, D, A, B},
      {4, 0, false, false, A, B, C, D},  // doubled: each source pixel covers 2 x 2
  };
  for (const auto& c : cases) {
    auto px = draw(c.size, c.angle, c.flipX, c.flipY);
    EXPECT_EQ(px[3 * 8 + 3], c.topLeft) << c.angle << c.flipX << c.flipY << c.size;
    EXPECT_EQ(px[3 * 8 + 4], c.topRight) << c.angle;
    EXPECT_EQ(px[4 * 8 + 3], c.bottomLeft) << c.angle;
    EXPECT_EQ(px[4 * 8 + 4], c.bottomRight) << c.angle;
  }
  auto doubled = draw(4, 0, false, false);
  EXPECT_EQ(doubled[2 * 8 + 2], A);
  EXPECT_EQ(doubled[5 * 8 + 5], D);
  EXPECT_EQ(doubled[1 * 8 + 1], kBack);  // nothing outside the rectangle
}

TEST(SoftBlit, BlendModes) {
  struct Case {
    plat::SoftBlend blend;
    uint8_t alpha;
    uint32_t expect;  // pixel A drawn over kBack
  } cases[] = {
      {plat::SoftBlend::kBlend, 255, A},
      {plat::SoftBlend::kBlend, 0, kBack},
      {plat::SoftBlend::kAdd, 255, 0xFF1010BA},
      {plat::SoftBlend::kNone, 0, 0x000000AA},  // copied as it is, with the alpha
  };
  for (const auto& c : cases) EXPECT_EQ(draw(2, 0, false, false, c.blend, c.alpha)[3 * 8 + 3], c.expect);
}

TEST(SoftBlit, ClipsToTheCanvasAndIgnoresBadRectangles) {
  std::array<uint32_t, 4> src{A, B, C, D};
  std::vector<uint32_t> canvas(64, kBack);
  plat::Pixels s{src.data(), 2, 2, 2}, d{canvas.data(), 8, 8, 8};
  // Far larger than the canvas and rotated: every pixel is drawn, none beyond.
  plat::softDraw(s, d, {0, 0, 2, 2, 4.0, 4.0, 40, 40, 0.3, false, false, plat::SoftBlend::kBlend, 255, 255, 255, 255});
  for (uint32_t p : canvas) EXPECT_NE(p, kBack);
  canvas.assign(64, kBack);
  // A source rectangle reaching beyond the source draws nothing.
  plat::softDraw(s, d, {1, 1, 2, 2, 4.0, 4.0, 2, 2, 0.0, false, false, plat::SoftBlend::kBlend, 255, 255, 255, 255});
  for (uint32_t p : canvas) EXPECT_EQ(p, kBack);
}

}  // namespace
