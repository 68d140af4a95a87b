// Painting a sheet from its cut table: every cell of every run is handed to a
// painter with the cairo context moved to the cell's corner and clipped to it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "assets/tables/cuts.h"
#include "tools/datagen/gen.h"

namespace gen::sprites {

struct Cell {
  double w, h;  // cell size in pixels
  cuts::Table table;
  int row, col;  // destination of the cell
  int k, count;  // index within its run and the run's length
};

using Painter = std::function<void(cairo_t*, const Cell&)>;

// The host path of a game path ("data\\x.bmp") below the game folder.
std::filesystem::path hostPath(const std::filesystem::path& root, std::string_view gamePath);

// Paints every cell and writes the sheet (32-bit with alpha) to its path and,
// if it has one, its alternative path. Cells of one pixel are left empty.
void paintSheet(const Context& ctx, const cuts::Sheet& sheet, const Painter& paint);

}  // namespace gen::sprites

namespace gen::sprites {

// The sheet with this game path among the shared sheets (throws if absent).
const cuts::Sheet& sharedSheet(std::string_view gamePath);

// The sheets of the stand-in art, one painter per file.
void paintShips(const Context& ctx);       // player ships and options
void paintShots(const Context& ctx);       // player shots
void paintBullets(const Context& ctx);     // enemy bullets
void paintItems(const Context& ctx);       // crystals, coins, option items, medals
void paintExplosions(const Context& ctx);  // both explosion sheets
void paintEnemies(const Context& ctx);     // common and stage enemy and boss sheets
void paintTiles(const Context& ctx);       // stage tile sheets

}  // namespace gen::sprites
