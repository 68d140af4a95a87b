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

// What each tile index shows; the same layout on every stage's tile sheet
// (each stage in its own colours). Ground and water tiles are opaque and
// seamless in every direction; overlays are transparent and meant for the
// upper layers; walls form a block with edges and corners: lay the corners
// and edges around wall-fill cells (top-left, top, top-right / left, fill,
// right / bottom-left, bottom, bottom-right).
namespace tile {
inline constexpr int kGround = 0;  // 0..3 plain ground variants
inline constexpr int kCrater = 4;
inline constexpr int kRocks = 5;
inline constexpr int kTuft = 6;            // vegetation or growth on the ground
inline constexpr int kMarking = 7;         // a plate or marking in the ground
inline constexpr int kGroundB = 16;        // 16..19 second ground material
inline constexpr int kGroundBDetail = 20;  // 20..23 details on the second material
inline constexpr int kWallTopLeft = 32, kWallTop = 33, kWallTopRight = 34;
inline constexpr int kWallLeft = 48, kWallFill = 49, kWallRight = 50;
inline constexpr int kWallBottomLeft = 64, kWallBottom = 65, kWallBottomRight = 66;
inline constexpr int kWallBlock = 35;      // a free-standing one-cell block
inline constexpr int kWallFeature = 36;    // 36..39, 51..55, 67..71: fill variants (hatches, vents, lamps)
inline constexpr int kOverlay = 80;        // 80..87 transparent: clouds, trees, bushes, debris, beacon, pipes
inline constexpr int kWaterAnimated = 96;  // 96..99: frames of the animated water (stage 1 cycles them)
inline constexpr int kWater = 100;         // 100..103 still water variants
inline constexpr int kFar = 112;           // 112..119 dim far ground for the lowest layer
inline constexpr int kRoad = 128;          // 128 vertical, 129 horizontal, 130 crossing, 131 end
inline constexpr int kPad = 132;           // 132..135 landing pads, rails, bridge
inline constexpr int kMetal = 144;         // 144..151 metal floor and its details
inline constexpr int kGroundShadow = 160;  // 160..167 shaded ground (under large structures)
inline constexpr int kRoof = 176;          // 176..183 building roofs
inline constexpr int kOverlayB = 192;      // 192..199 more transparent overlays
inline constexpr int kRuin = 208;          // 208..215 broken wall pieces (transparent around)
inline constexpr int kFarB = 224;          // 224..231 far ground details
inline constexpr int kGlow = 240;          // 240..247 lit ground (lamps, vents, runway lights)
}  // namespace tile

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
