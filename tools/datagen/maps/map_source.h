// The readable stage map source and its compiled form.
//
// A source (sources/maps/map_NN.txt) holds, line by line (lines starting
// with "//" are comments):
//   stage N                 the stage id the map belongs to
//   tile C NAME             extra legend entry: character C draws tile NAME
//                           (tile_names.h); the shared legend is tiles.txt
//   layer K                 K = 0, 1 or 2, followed by 64 grid rows of 16
//                           characters, map row 0 (the end of the stage,
//                           the top of the screen) first; text after the
//                           grid row, past white space, is a comment
//   enemies                 followed by "ROW COLUMN NAME PARAM" lines (a
//                           "//" comment may follow) in
//                           the order they enter: rows from 63 down to 0,
//                           columns left to right within a row
// NAME is one of enemy_names.h; PARAM (0..255) is the enemy's spawn parameter.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gen::maps {

inline constexpr int kColumns = 16;
inline constexpr int kRows = 64;
inline constexpr int kFileLayers = 5;  // 3 tile layers, the enemy types, their parameters
inline constexpr std::uint8_t kEmpty = 0xFF;

struct EnemyEntry {
  int row, column, scheduleType, param;
};

struct MapSource {
  int stage = 0;
  // layers[k][row][column]: tile index or kEmpty.
  std::array<std::array<std::array<std::uint8_t, kColumns>, kRows>, 3> layers{};
  std::vector<EnemyEntry> enemies;
};

// Character to tile index, from "C NAME" lines; "empty" is no tile.
using Legend = std::map<char, std::uint8_t>;
Legend parseLegend(std::string_view text, std::string_view what);

// Parses a map source; `legend` is the shared legend. Throws
// std::runtime_error naming `what` and the line on any fault.
MapSource parseMapSource(std::string_view text, Legend legend, std::string_view what);

// The map file: a 19-byte header ("FMF_", payload size, width and height as
// little-endian 32-bit, cell width, cell height and layer count as bytes),
// then layers 0..4, each row 0 first and column 0 first within a row.
std::vector<std::uint8_t> compileMap(const MapSource& map);

inline constexpr int kHeaderSize = 19;

}  // namespace gen::maps
