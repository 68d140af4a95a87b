// A look at a BMP header before the decoder sees it: the decoder allocates
// the image from the header's size before reading any pixels, so a crafted
// header could ask for gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

constexpr int kMaxBmpSide = 16384;
constexpr int64_t kMaxBmpPixels = int64_t{4096} * 4096;
// The header bytes plausibleBmp reads.
constexpr size_t kBmpHeaderBytes = 34;

// True if the bytes start with a BMP header of sane size whose pixel rows
// (for uncompressed bitmaps) lie inside the data, and then the picture's size
// in width and height. Only the header is read: `data` may hold just the
// file's first kBmpHeaderBytes (or all of it when shorter) with `size` the
// whole file's.
bool plausibleBmp(const uint8_t* data, size_t size, int* width = nullptr, int* height = nullptr);

}  // namespace plat
