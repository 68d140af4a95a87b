// Stage map files: a 19-byte header that is skipped, then map layers 0..4,
// each 64 rows of 16 bytes (row 0 first). Bytes past the end read as 0xFF.
#pragma once

#include <cstdint>
#include <span>

#include "world/stage_map.h"

constexpr int kMapHeaderBytes = 19;
constexpr int kMapFileLayers = 5;

// Fills the map from a file image of any length; layers 5..7 are empty.
void decodeStageMap(std::span<const uint8_t> file, StageMap& map);
// Reads a map file through the file layer. A missing file gives an all-empty
// map (no tiles, no enemies).
void readStageMap(const char* sjisPath, StageMap& map);
