/*
 * Turns a stage map file's bytes into a StageMap, reading the cells layer by layer, then row by
 * row, then column by column.
 */
#include "world/map_file.h"

#include <vector>

#include "platform/platform.h"

void decodeStageMap(std::span<const uint8_t> file, StageMap& map) {
  size_t pos = kMapHeaderBytes;
  // Past the end of the file every read yields kMapEmpty, so a short file still fills the whole
  // map.
  auto next = [&]() -> uint8_t { return pos < file.size() ? file[pos++] : kMapEmpty; };
  for (int layer = 0; layer < kMapLayers; ++layer)
    for (int row = 0; row < kMapRows; ++row)
      for (int column = 0; column < kMapColumns; ++column)
        map.cell[column][row][layer] = layer < kMapFileLayers ? next() : kMapEmpty;
}

void readStageMap(const char* sjisPath, StageMap& map) {
  std::vector<uint8_t> bytes;
  // A failed read leaves an empty image.
  if (!plat::readFile(sjisPath, bytes)) bytes.clear();
  decodeStageMap(bytes, map);
}
