// The stage map: 16 columns x 64 rows x 8 layers of bytes, map[column][row][layer].
// Row 0 is the end of the stage, row 63 its start; 0xFF is "empty".
#pragma once

#include <cstdint>

constexpr int kMapColumns = 16;
constexpr int kMapRows = 64;
constexpr int kMapLayers = 8;
constexpr uint8_t kMapEmpty = 0xFF;

// Layers: 0..2 tiles of scroll layers 0..2 (2 also the wall layer), 3 enemy
// schedule types, 4 their parameters.
constexpr int kMapEnemyLayer = 3;
constexpr int kMapEnemyParamLayer = 4;

struct StageMap {
  uint8_t cell[kMapColumns][kMapRows][kMapLayers];

  // Out-of-map cells read as empty.
  uint8_t at(int column, int row, int layer) const {
    if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows || layer < 0 || layer >= kMapLayers)
      return kMapEmpty;
    return cell[column][row][layer];
  }
};

extern StageMap stageMap;
