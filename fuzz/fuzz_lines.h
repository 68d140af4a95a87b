// The game reads its text files line by line into fixed buffers
// (plat::fileReadLine); the fuzz targets feed their input the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fuzz {

inline std::span<const uint8_t> bytes(const uint8_t* data, size_t size) { return {data, size}; }

// A line source over the input, as an open file gives one.
struct LinesOf {
  std::span<const uint8_t> data;
  size_t pos = 0;
  int operator()(char* buffer, int size) { return plat::readLineAt(data, pos, buffer, size); }
};

// Every line as the game reads it with a buffer of `bufferBytes`.
inline std::vector<std::string> readLines(std::span<const uint8_t> data, int bufferBytes) {
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<size_t>(bufferBytes));
  LinesOf source{data};
  while (source(buffer.data(), bufferBytes) >= 0) lines.emplace_back(buffer.data());
  return lines;
}

}  // namespace fuzz
