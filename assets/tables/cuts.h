// Cut tables of every sprite sheet: where each cell sits in its sheet and
// which image table slot it fills. Shared by the game's loaders and the data
// generator so they cannot drift.
//
// A sheet is a list of runs; a run is `count` cells of one size laid out at a
// fixed step. The loader walks the runs in order and stores cell k of a run
// at (row, col + k) of the run's table; the generator draws every cell of
// every run and sizes the sheet to hold them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cuts {

// Where a cell's image handle goes.
enum class Table : std::uint8_t {
  Player,       // the player pool's image table (ships, options)
  Item,         // the item pool's image table
  Enemy,        // the enemy pool's image table (row = behaviour type)
  PlayerShot,   // the player-shot pool's image table
  EnemyBullet,  // the enemy-bullet pool's image table
  Particle,     // the particle pool's image table
  Tile,         // the stage's tileImages: index = 16 * row + col
};

// `count` cells of w x h; cell k is the rectangle (x + k*dx, y + k*dy, w, h),
// stored at (row, col + k) of `table`.
struct Run {
  int x, y, w, h;
  int count;
  int dx, dy;
  Table table;
  int row, col;
};

// Pool image tables have 16 columns per row; a run never passes column 15.
inline constexpr int kTableColumns = 16;

struct Sheet {
  std::string_view path;     // game path, backslash separated ("data\\tama_02.bmp")
  std::string_view altPath;  // the "data\\" variant used by the adult edition, else empty
  int width, height;         // the size the generator draws; covers every run
  std::span<const Run> runs;
};

// The shared sheets that hold sprites, in load order: player ships, items,
// common enemies, player shots, enemy bullets, options.
std::span<const Sheet> sharedSheets();

// The explosion sheet of variant 0 ("data\\bakuhatu1.bmp", stage ids below 5)
// or 1 ("data\\bakuhatu2.bmp", from 5 on). Any other value gives variant 0.
const Sheet& explosionSheet(int variant);

// A stage's own sheets. Where a sheet has an `altPath`, the loader takes
// `path` unless both the adult edition and its content are on; both variants
// are cut alike.
//
// Which enemy types each stage's sheets hold (row r = type r):
//   1: 12, 24..26, 91..96, 212; boss 200..211
//   2: 13, 27..42; boss 232..244
//   3: 51, 102..105, 110..120; boss 250..257, 259..263
//   4: 54, 122..124, 129..134; boss 270..286
//   5: 43..50, 52, 53; boss 290..292
//   6: 55..66; boss 300..305
//  11: 488..493; boss 494..498
// The common enemies (0, 8..11, 18, 88..90, 97..101, 480, 486) come from the
// shared sheet "data\\teki_gene.bmp".
struct StageSheets {
  int stageId;
  Sheet tiles;
  Sheet enemies;
  Sheet boss;
};

// Stage ids 1..6 and 11 (the extra stage).
std::span<const StageSheets> stageSheets();
// The sheets of one stage id, or nullptr for an id without stage data.
const StageSheets* stageSheetsFor(int stageId);

// Number of cells a run list stores (for sizing and checks).
int cellCount(std::span<const Run> runs);

}  // namespace cuts
