/*
 * Turns map source text into a MapSource and then into the map file's bytes. Text is cut into
 * lines and each line into blank-separated words. parseLegend builds the shared character-to-tile
 * legend, and parseMapSource copies it, adds the map's own "tile" lines, then reads three grid
 * layers and an enemy list, throwing with the file name and 1-based line number at the first bad
 * line. Once the "enemies" line is read, only enemy lines are accepted. compileMap writes the
 * header, the tile layers and two grids made from the enemy list.
 */
#include "tools/datagen/maps/map_source.h"

#include <charconv>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/maps/enemy_names.h"
#include "tools/datagen/maps/tile_names.h"

namespace gen::maps {
namespace {

// Splits text into lines (LF or CR LF).
std::vector<std::string_view> splitLines(std::string_view text) {
  // The views point into `text`, which must outlive them. A final newline adds no empty line:
  // "a\n\nb\n" gives "a", "" and "b".
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Only spaces and tabs separate words, and runs of them collapse, so "  7 3\tx " gives "7", "3"
// and "x".
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Blank lines and lines starting with "//" carry no data.
bool isComment(std::string_view line) {
  auto w = words(line);
  return w.empty() || w[0].starts_with("//");
}

// Line indices are zero-based inside the parser and shown one-based.
[[noreturn]] void fail(std::string_view what, size_t lineIndex, const std::string& message) {
  throw std::runtime_error(std::string(what) + ":" + std::to_string(lineIndex + 1) + ": " + message);
}

int toInt(std::string_view word, std::string_view what, size_t lineIndex) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check rejects trailing text such as "12a". An empty word or a value too large for int
  // also fails here.
  if (ec != std::errc() || end != word.data() + word.size())
    fail(what, lineIndex, "not a number: " + std::string(word));
  return value;
}

void addLegendEntry(Legend& legend, std::string_view chr, std::string_view role, std::string_view what,
                    size_t lineIndex) {
  if (chr.size() != 1) fail(what, lineIndex, "a legend key is one character");
  if (role == "empty") {
    // A later entry for the same character replaces the earlier one, so a map's own "tile" lines
    // override tiles.txt.
    legend[chr[0]] = kEmpty;
    return;
  }
  const std::optional<int> index = tileNamed(role);
  if (!index) fail(what, lineIndex, "unknown tile " + std::string(role));
  legend[chr[0]] = static_cast<std::uint8_t>(*index);
}

}  // namespace

Legend parseLegend(std::string_view text, std::string_view what) {
  Legend legend;
  auto lines = splitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (isComment(lines[i])) continue;
    auto w = words(lines[i]);
    // There must be exactly two words, so tiles.txt lines take no trailing comment.
    if (w.size() != 2) fail(what, i, "expected: CHARACTER ROLE");
    addLegendEntry(legend, w[0], w[1], what, i);
  }
  return legend;
}

// `legend` is taken by value, so one map's "tile" lines never reach another map.
MapSource parseMapSource(std::string_view text, Legend legend, std::string_view what) {
  MapSource map;
  for (auto& layer : map.layers)
    for (auto& row : layer) row.fill(kEmpty);
  auto lines = splitLines(text);
  std::set<int> layersSeen;
  std::set<std::pair<int, int>> enemyCells;
  bool inEnemies = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (isComment(lines[i])) continue;
    // `w` is not empty here because isComment skips blank lines, and an enemy line cut at "//"
    // keeps at least one word.
    auto w = words(lines[i]);
    // Enemy lines may end with a "//" comment.
    if (inEnemies)
      for (size_t k = 0; k < w.size(); ++k)
        if (w[k].starts_with("//")) {
          w.resize(k);
          break;
        }
    if (w[0] == "stage" && w.size() == 2 && !inEnemies) {
      map.stage = toInt(w[1], what, i);
    } else if (w[0] == "tile" && w.size() == 3 && !inEnemies) {
      addLegendEntry(legend, w[1], w[2], what, i);
    } else if (w[0] == "layer" && w.size() == 2 && !inEnemies) {
      const int k = toInt(w[1], what, i);
      if (k < 0 || k > 2) fail(what, i, "tile layers are 0, 1 and 2");
      if (!layersSeen.insert(k).second) fail(what, i, "layer given twice");
      // The 64 rows are read by advancing `i` directly, so the outer loop never sees them. A blank
      // or comment line among them counts as a row and fails.
      for (int row = 0; row < kRows; ++row) {
        ++i;
        if (i >= lines.size()) fail(what, i - 1, "layer ends before its 64 rows");
        auto cells = words(lines[i]);
        // Only the first word is the grid, so anything after it on the line is ignored. A leading
        // space is refused even if the rest would fit.
        if (cells.empty() || cells[0].size() != kColumns || lines[i].front() == ' ')
          fail(what, i, "a grid row is 16 characters at the start of the line");
        for (int col = 0; col < kColumns; ++col) {
          auto it = legend.find(cells[0][col]);
          if (it == legend.end()) fail(what, i, std::string("no legend entry for '") + cells[0][col] + "'");
          map.layers[k][row][col] = it->second;
        }
      }
    } else if (w[0] == "enemies" && w.size() == 1) {
      inEnemies = true;
    } else if (inEnemies && w.size() == 4) {
      EnemyEntry e{toInt(w[0], what, i), toInt(w[1], what, i), scheduleTypeNamed(w[2]), toInt(w[3], what, i)};
      if (e.row < 0 || e.row >= kRows || e.column < 0 || e.column >= kColumns) fail(what, i, "cell outside the map");
      if (e.scheduleType < 0) fail(what, i, "unknown enemy " + std::string(w[2]));
      if (e.param < 0 || e.param > 255) fail(what, i, "the parameter is a byte");
      if (!enemyCells.insert({e.row, e.column}).second) fail(what, i, "two enemies in one cell");
      if (!map.enemies.empty()) {
        const EnemyEntry& prev = map.enemies.back();
        // Rows may not rise, and within a row columns must rise. For example, (63,2), (63,5),
        // (62,0) pass, but a later (63,1) fails. Equal cells are already caught by the duplicate
        // check.
        if (e.row > prev.row || (e.row == prev.row && e.column < prev.column))
          fail(what, i, "enemies are listed in the order they enter (rows down to 0, columns left to right)");
      }
      map.enemies.push_back(e);
    } else {
      fail(what, i, "cannot read this line");
    }
  }
  // A stage of 0 counts as missing, so "stage 0" is refused too.
  if (map.stage == 0) fail(what, 0, "no stage line");
  // Since each layer is 0..2 and may appear only once, three entries means each layer appears
  // exactly once.
  if (layersSeen.size() != 3) fail(what, 0, "layers 0, 1 and 2 are all needed");
  // The schedule holds at most 256 entries.
  if (map.enemies.size() > 256) fail(what, 0, "more than 256 enemies");
  return map;
}

std::vector<std::uint8_t> compileMap(const MapSource& map) {
  // 16 * 64 * 5 = 5120 bytes, so every file is 19 + 5120 = 5139 bytes.
  constexpr std::uint32_t payload = kColumns * kRows * kFileLayers;
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderSize + payload);
  // Little-endian, low byte first: 5120 = 0x1400 is written as 00 14 00 00.
  auto u32 = [&](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
  };
  // The view has four characters, so no terminating NUL is written.
  for (char c : std::string_view("FMF_")) out.push_back(static_cast<std::uint8_t>(c));
  u32(payload);
  u32(kColumns);
  u32(kRows);
  out.push_back(64);  // cell width in pixels
  out.push_back(64);  // cell height
  out.push_back(kFileLayers);
  for (const auto& layer : map.layers)
    for (const auto& row : layer) out.insert(out.end(), row.begin(), row.end());
  // Layers 3 and 4: the enemy schedule and each entry's parameter.
  std::array<std::array<std::uint8_t, kColumns>, kRows> types{}, params{};
  // Cells with no enemy hold kEmpty (0xFF) in both grids.
  for (auto& row : types) row.fill(kEmpty);
  for (auto& row : params) row.fill(kEmpty);
  for (const EnemyEntry& e : map.enemies) {
    types[e.row][e.column] = static_cast<std::uint8_t>(e.scheduleType);
    params[e.row][e.column] = static_cast<std::uint8_t>(e.param);
  }
  for (const auto& row : types) out.insert(out.end(), row.begin(), row.end());
  for (const auto& row : params) out.insert(out.end(), row.begin(), row.end());
  return out;
}

}  // namespace gen::maps
