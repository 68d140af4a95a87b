/*
 * Reads the little-endian fields of a BMP file header and its core (12-byte) or newer (40+ byte)
 * info header, rejects pictures outside the size limits, reports width and height, and, for
 * uncompressed or bit-field bitmaps, checks that the pixel rows end within `size`.
 */
#include "platform/bmp_check.h"

#include <cstdlib>

namespace plat {

namespace {

uint32_t u16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened to uint32_t first so shifting it into bit 31 does not overflow a signed
// int.
uint32_t u32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

constexpr uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;

}  // namespace

bool plausibleBmp(const uint8_t* data, size_t size, int* width, int* height) {
  if (!data || size < 26 || data[0] != 'B' || data[1] != 'M') return false;
  uint32_t pixelOffset = u32(data + 10);
  uint32_t headerSize = u32(data + 14);
  int64_t w, h;
  uint32_t bpp, compression = kUncompressed;
  if (headerSize == 12) {  // the old core header: 16-bit sizes
    w = static_cast<int16_t>(u16(data + 18));
    h = static_cast<int16_t>(u16(data + 20));
    bpp = u16(data + 24);
  } else {
    // size of at least 34 keeps the compression field at bytes 30 to 33 readable.
    if (headerSize < 40 || size < 34) return false;
    w = static_cast<int32_t>(u32(data + 18));
    h = static_cast<int32_t>(u32(data + 22));
    bpp = u16(data + 28);
    compression = u32(data + 30);
  }
  h = std::llabs(h);  // negative: rows stored top-down
  // Both sides are at most kMaxBmpSide here, so w * h cannot overflow int64_t.
  if (w <= 0 || h <= 0 || w > kMaxBmpSide || h > kMaxBmpSide || w * h > kMaxBmpPixels) return false;
  if (bpp == 0 || bpp > 32) return false;
  if (width) *width = static_cast<int>(w);
  if (height) *height = static_cast<int>(h);
  // Other compressions have no fixed row length, so only the size checks apply.
  if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields) return true;
  // Rows pad to 4 bytes: w=3 at 24 bpp gives (72+31)/32*4 = 12 bytes, and lastRow (72+7)/8 = 9.
  int64_t rowBytes = (w * bpp + 31) / 32 * 4;
  int64_t lastRow = (w * bpp + 7) / 8;  // the last row's padding may be missing
  return int64_t{pixelOffset} + rowBytes * (h - 1) + lastRow <= static_cast<int64_t>(size);
}

}  // namespace plat
