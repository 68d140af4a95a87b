/*
 * Tests plat::plausibleBmp, which judges whether a bitmap header agrees with the bytes that follow
 * it. bitmap() writes a minimal little-endian header in front of a zeroed pixel area. Each case
 * changes one thing from the default 3 x 2, 24-bit image.
 */
#include "platform/bmp_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 3 x 2, 24-bit bitmap with the 40-byte header: rows of 12 bytes (9 + padding).
std::vector<uint8_t> bitmap(int32_t w, int32_t h, uint16_t bpp = 24, size_t pixelBytes = 24) {
  // The 54 header bytes are the 14-byte file header plus the 40-byte info header that the offset
  // at 10 points past.
  std::vector<uint8_t> b(54 + pixelBytes, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, static_cast<uint32_t>(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  b[26] = 1;
  b[28] = static_cast<uint8_t>(bpp);
  return b;
}

// Rows are 9 bytes padded to 12: the last row may stop at 9 (12 + 9 = 21 bytes pass), but 20 bytes
// are refused.
TEST(BmpCheck, RefusesHeadersThatDoNotFitTheirData) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool plausible;
  } cases[] = {
      {"3 x 2", bitmap(3, 2), true},
      {"top-down rows", bitmap(3, -2), true},
      {"last row without padding", bitmap(3, 2, 24, 21), true},
      {"pixels cut short", bitmap(3, 2, 24, 20), false},
      {"huge width", bitmap(1 << 30, 2), false},
      {"too many pixels", bitmap(16384, 16384), false},
      {"zero height", bitmap(3, 0), false},
      {"negative width", bitmap(-3, 2), false},
      {"no bits per pixel", bitmap(3, 2, 0), false},
      {"not a bitmap", std::vector<uint8_t>(80, 'x'), false},
      {"header only", std::vector<uint8_t>{'B', 'M', 0, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::plausibleBmp(c.bytes.data(), c.bytes.size()), c.plausible) << c.what;
}

}  // namespace
