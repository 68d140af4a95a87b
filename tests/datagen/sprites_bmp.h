// Reading the generated pictures back in tests: a 32-bit BMP as straight
// ARGB pixels, and the host path of a game path below the game folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace datagen_test {

namespace fs = std::filesystem;

// A 32-bit BMP read into straight ARGB rows, top row first.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  std::uint8_t alpha(int x, int y) const { return px[std::size_t(y) * w + x] >> 24; }
};

inline std::vector<std::uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// False for a missing file or anything but a whole 32-bit BMP.
inline bool readBmp32(const fs::path& p, Image& img) {
  const std::vector<std::uint8_t> b = readAll(p);
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
  auto u32 = [&](std::size_t o) {
    return std::uint32_t(b[o] | b[o + 1] << 8 | b[o + 2] << 16 | std::uint32_t(b[o + 3]) << 24);
  };
  const std::uint32_t offset = u32(10);
  const int w = int(u32(18)), h = int(u32(22));
  const int bpp = b[28] | b[29] << 8;
  if (bpp != 32 || w <= 0 || h <= 0) return false;
  if (offset + std::size_t(w) * h * 4 > b.size()) return false;
  img.w = w;
  img.h = h;
  img.px.resize(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.px[std::size_t(y) * w + x] = u32(offset + (std::size_t(h - 1 - y) * w + x) * 4);
  return true;
}

inline fs::path hostPath(const fs::path& root, std::string_view gamePath) {
  std::string s(gamePath);
  for (char& c : s)
    if (c == '\\') c = '/';
  return root / s;
}

}  // namespace datagen_test
