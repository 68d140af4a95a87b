#include "assets/tables/cuts.h"

#include <array>

namespace cuts {
namespace {

using enum Table;

// One cell stored at (row, col) of a table.
constexpr Run one(int x, int y, int w, int h, Table table, int row, int col = 0) {
  return {x, y, w, h, 1, 0, 0, table, row, col};
}
// n cells of w x h side by side from (x, y), stored from (row, col).
constexpr Run strip(int x, int y, int w, int h, int n, Table table, int row, int col = 0) {
  return {x, y, w, h, n, w, 0, table, row, col};
}

// ---- shared sheets ---------------------------------------------------------

// Ships of the six characters (rows 0..5; row 3 is the large 128 x 160 craft).
constexpr Run kJiki[] = {
    strip(0, 0, 64, 64, 8, Player, 0),    strip(0, 64, 64, 64, 8, Player, 1),
    strip(0, 128, 32, 64, 4, Player, 2),  strip(0, 512, 128, 160, 4, Player, 3),
    strip(0, 192, 32, 64, 4, Player, 4),  strip(0, 256, 32, 64, 4, Player, 5),
};

// Items: crystals (row 0), gold coins (row 1), option items (row 2), medals (row 3).
constexpr Run kBonus[] = {
    strip(0, 0, 32, 32, 8, Item, 0, 0),    strip(0, 32, 32, 32, 8, Item, 0, 8),
    strip(0, 64, 32, 32, 8, Item, 1, 0),   strip(0, 96, 32, 32, 8, Item, 1, 8),
    strip(0, 128, 64, 64, 4, Item, 2, 0),  strip(0, 192, 64, 64, 4, Item, 2, 4),
    strip(0, 256, 64, 64, 4, Item, 3, 0),  strip(0, 320, 64, 64, 4, Item, 3, 4),
};

// Enemies every stage shares.
constexpr Run kTekiGene[] = {
    strip(384, 0, 64, 64, 4, Enemy, 0),  strip(0, 0, 64, 64, 4, Enemy, 8),
    one(64, 192, 64, 64, Enemy, 9),      strip(0, 64, 64, 64, 4, Enemy, 10),
    strip(0, 128, 64, 64, 4, Enemy, 11), strip(0, 576, 64, 64, 5, Enemy, 18),
    one(256, 64, 64, 128, Enemy, 88),    one(320, 64, 64, 128, Enemy, 89),
    one(384, 64, 64, 64, Enemy, 90),     one(192, 448, 64, 128, Enemy, 97),
    one(128, 256, 128, 192, Enemy, 98),  one(128, 448, 64, 128, Enemy, 99),
    one(0, 384, 128, 192, Enemy, 100),   one(0, 256, 128, 128, Enemy, 101),
    one(128, 192, 64, 64, Enemy, 480),   strip(320, 192, 64, 64, 3, Enemy, 486),
};

// Player shots: 12 rows of 8 frames, then one 64 x 64 cell stored 8 times.
constexpr Run kTama01[] = {
    strip(0, 0, 32, 32, 8, PlayerShot, 0),    strip(0, 32, 32, 32, 8, PlayerShot, 1),
    strip(0, 64, 32, 32, 8, PlayerShot, 2),   strip(0, 96, 32, 32, 8, PlayerShot, 3),
    strip(0, 128, 32, 32, 8, PlayerShot, 4),  strip(0, 160, 32, 32, 8, PlayerShot, 5),
    strip(0, 192, 32, 32, 8, PlayerShot, 6),  strip(0, 224, 32, 32, 8, PlayerShot, 7),
    strip(0, 256, 32, 32, 8, PlayerShot, 8),  strip(0, 288, 32, 32, 8, PlayerShot, 9),
    strip(0, 320, 32, 32, 8, PlayerShot, 10), strip(0, 352, 32, 32, 8, PlayerShot, 11),
    {0, 448, 64, 64, 8, 0, 0, PlayerShot, 16, 0},
};

// Enemy bullets: 16 kinds of 8 frames.
constexpr Run kTama02[] = {
    strip(0, 0, 32, 32, 8, EnemyBullet, 0),    strip(0, 32, 32, 32, 8, EnemyBullet, 1),
    strip(0, 64, 32, 32, 8, EnemyBullet, 2),   strip(0, 96, 32, 32, 8, EnemyBullet, 3),
    strip(0, 128, 32, 32, 8, EnemyBullet, 4),  strip(0, 160, 32, 32, 8, EnemyBullet, 5),
    strip(0, 192, 32, 32, 8, EnemyBullet, 6),  strip(0, 224, 32, 32, 8, EnemyBullet, 7),
    strip(0, 256, 32, 32, 8, EnemyBullet, 8),  strip(0, 288, 32, 32, 8, EnemyBullet, 9),
    strip(0, 320, 32, 32, 8, EnemyBullet, 10), strip(0, 352, 32, 32, 8, EnemyBullet, 11),
    strip(0, 384, 32, 32, 8, EnemyBullet, 12), strip(0, 416, 32, 32, 8, EnemyBullet, 13),
    strip(0, 448, 32, 32, 8, EnemyBullet, 14), strip(0, 480, 32, 32, 8, EnemyBullet, 15),
};

// Option craft: 5 rows of 4 frames (row 8 normal, rows 9..12 per option from stage 5 on).
constexpr Run kOption[] = {
    strip(0, 0, 32, 32, 4, Player, 8),   strip(0, 32, 32, 32, 4, Player, 9),
    strip(0, 64, 32, 32, 4, Player, 10), strip(0, 96, 32, 32, 4, Player, 11),
    strip(0, 128, 32, 32, 4, Player, 12),
};

constexpr std::array kShared = {
    Sheet{"up_data02\\jiki.bmp", {}, 512, 672, kJiki},
    Sheet{"data\\bonus.bmp", {}, 256, 384, kBonus},
    Sheet{"data\\teki_gene.bmp", {}, 640, 640, kTekiGene},
    Sheet{"up_data02\\tama_01.bmp", {}, 256, 512, kTama01},
    Sheet{"data\\tama_02.bmp", {}, 256, 512, kTama02},
    Sheet{"data\\option.bmp", {}, 128, 160, kOption},
};

// ---- explosion sheets ------------------------------------------------------

constexpr Run kExplosion[] = {
    strip(0, 0, 64, 64, 8, Particle, 0, 0),     strip(0, 64, 64, 64, 8, Particle, 0, 8),
    strip(0, 128, 64, 64, 8, Particle, 1, 0),   strip(0, 192, 64, 64, 8, Particle, 1, 8),
    strip(0, 256, 32, 32, 6, Particle, 2),      strip(192, 256, 16, 16, 6, Particle, 3),
    strip(192, 272, 16, 16, 6, Particle, 4),    strip(288, 256, 16, 16, 6, Particle, 9),
    strip(288, 272, 16, 16, 6, Particle, 11),   strip(0, 288, 32, 32, 8, Particle, 5),
    strip(256, 288, 32, 32, 8, Particle, 6),    strip(0, 512, 64, 64, 8, Particle, 12),
    strip(0, 320, 16, 16, 4, Particle, 7),      strip(0, 336, 16, 16, 4, Particle, 8),
    strip(0, 352, 64, 64, 4, Particle, 10),     strip(0, 416, 64, 64, 8, EnemyBullet, 128),
    strip(0, 576, 64, 64, 8, Particle, 13, 0),  strip(0, 640, 64, 64, 8, Particle, 13, 8),
};

constexpr std::array kExplosionSheets = {
    Sheet{"data\\bakuhatu1.bmp", {}, 512, 704, kExplosion},
    Sheet{"data\\bakuhatu2.bmp", {}, 512, 704, kExplosion},
};

// ---- stage sheets ----------------------------------------------------------

// Tile t (low four bits below 8) is the 64 x 64 cell at (64 (t mod 16), 64 (t / 16)).
constexpr Run kTiles[] = {
    strip(0, 0, 64, 64, 8, Tile, 0),    strip(0, 64, 64, 64, 8, Tile, 1),
    strip(0, 128, 64, 64, 8, Tile, 2),  strip(0, 192, 64, 64, 8, Tile, 3),
    strip(0, 256, 64, 64, 8, Tile, 4),  strip(0, 320, 64, 64, 8, Tile, 5),
    strip(0, 384, 64, 64, 8, Tile, 6),  strip(0, 448, 64, 64, 8, Tile, 7),
    strip(0, 512, 64, 64, 8, Tile, 8),  strip(0, 576, 64, 64, 8, Tile, 9),
    strip(0, 640, 64, 64, 8, Tile, 10), strip(0, 704, 64, 64, 8, Tile, 11),
    strip(0, 768, 64, 64, 8, Tile, 12), strip(0, 832, 64, 64, 8, Tile, 13),
    strip(0, 896, 64, 64, 8, Tile, 14), strip(0, 960, 64, 64, 8, Tile, 15),
};

constexpr Sheet tileSheet(std::string_view path) { return {path, {}, 512, 1024, kTiles}; }

constexpr Run kEnemies01[] = {
    strip(0, 0, 64, 64, 4, Enemy, 12),
    strip(256, 0, 128, 224, 2, Enemy, 24, 0),   strip(256, 224, 128, 224, 2, Enemy, 24, 2),
    strip(256, 576, 128, 192, 2, Enemy, 25),    strip(256, 480, 96, 96, 2, Enemy, 26),
    one(0, 256, 128, 192, Enemy, 91),           one(0, 448, 128, 128, Enemy, 92),
    one(128, 256, 128, 320, Enemy, 93),         one(0, 576, 64, 128, Enemy, 94),
    one(64, 576, 64, 128, Enemy, 95),           one(128, 576, 64, 64, Enemy, 96),
    strip(0, 64, 64, 64, 4, Enemy, 212),
};

constexpr Run kBoss01[] = {
    one(0, 448, 192, 384, Enemy, 200),   one(448, 256, 64, 128, Enemy, 201),
    one(0, 0, 384, 256, Enemy, 202),     one(64, 256, 256, 192, Enemy, 203),
    one(0, 832, 192, 192, Enemy, 204),   one(384, 0, 128, 128, Enemy, 205),
    one(192, 448, 256, 192, Enemy, 206, 0), one(192, 640, 256, 192, Enemy, 206, 1),
    one(384, 256, 64, 128, Enemy, 207),  one(384, 128, 128, 128, Enemy, 208),
    one(384, 256, 64, 128, Enemy, 209),  one(192, 832, 192, 192, Enemy, 210),
    one(384, 384, 128, 64, Enemy, 211),
};

constexpr Run kEnemies02[] = {
    strip(384, 192, 64, 64, 2, Enemy, 13),   strip(0, 256, 128, 128, 2, Enemy, 27),
    one(256, 256, 128, 64, Enemy, 28),       strip(0, 128, 192, 128, 2, Enemy, 29),
    one(384, 128, 128, 64, Enemy, 30),       one(384, 256, 128, 64, Enemy, 31),
    strip(0, 0, 192, 128, 2, Enemy, 32),     one(384, 0, 128, 64, Enemy, 33),
    one(384, 64, 128, 64, Enemy, 34),        one(256, 384, 256, 192, Enemy, 35, 0),
    one(128, 640, 128, 192, Enemy, 35, 1),   strip(0, 384, 128, 256, 2, Enemy, 36),
    one(0, 704, 128, 128, Enemy, 37),        one(0, 832, 192, 32, Enemy, 38),
    one(0, 640, 64, 64, Enemy, 39),          one(64, 640, 64, 64, Enemy, 40),
    strip(256, 576, 64, 64, 4, Enemy, 41),   one(256, 640, 256, 256, Enemy, 42),
};

// Row 241 is a single pixel: that part is never seen.
constexpr Run kBoss02[] = {
    one(128, 0, 128, 320, Enemy, 232),   one(0, 0, 128, 320, Enemy, 233),
    one(128, 320, 256, 128, Enemy, 234), one(0, 320, 128, 192, Enemy, 235),
    one(256, 0, 64, 128, Enemy, 236),    one(256, 128, 64, 128, Enemy, 237),
    one(320, 0, 64, 128, Enemy, 238),    one(320, 128, 64, 128, Enemy, 239),
    one(256, 256, 64, 64, Enemy, 240),   one(0, 0, 1, 1, Enemy, 241),
    one(384, 0, 128, 256, Enemy, 242),   one(448, 256, 64, 128, Enemy, 243),
    one(384, 384, 128, 128, Enemy, 244),
};

constexpr Run kEnemies03[] = {
    strip(0, 0, 64, 64, 4, Enemy, 51),       strip(256, 0, 64, 64, 4, Enemy, 102),
    one(0, 64, 64, 64, Enemy, 104),          one(64, 64, 64, 64, Enemy, 105),
    one(128, 64, 64, 64, Enemy, 111),        one(192, 64, 64, 64, Enemy, 112),
    one(256, 64, 64, 64, Enemy, 113),        one(320, 64, 64, 64, Enemy, 114),
    one(384, 64, 64, 64, Enemy, 116),        one(448, 64, 64, 64, Enemy, 117),
    one(0, 128, 64, 64, Enemy, 118),         one(64, 128, 64, 64, Enemy, 119),
    one(128, 128, 64, 64, Enemy, 120),       strip(256, 128, 96, 96, 2, Enemy, 103),
    one(0, 256, 128, 128, Enemy, 110),       one(128, 256, 256, 256, Enemy, 115),
};

constexpr Run kBoss03[] = {
    one(0, 0, 192, 256, Enemy, 250),     one(192, 0, 128, 128, Enemy, 251),
    one(320, 0, 128, 128, Enemy, 252),   one(448, 0, 64, 64, Enemy, 253),
    one(448, 64, 64, 64, Enemy, 254),    one(192, 128, 64, 128, Enemy, 256),
    one(256, 128, 64, 64, Enemy, 257),   one(320, 128, 64, 64, Enemy, 259),
    one(384, 128, 64, 64, Enemy, 260),   one(448, 128, 64, 64, Enemy, 255),
    one(256, 192, 64, 64, Enemy, 263),   one(0, 256, 256, 256, Enemy, 261),
    one(256, 256, 128, 128, Enemy, 262),
};

constexpr Run kEnemies04[] = {
    strip(0, 0, 64, 64, 4, Enemy, 54),       strip(256, 0, 64, 64, 4, Enemy, 124),
    strip(0, 64, 64, 64, 4, Enemy, 122),     one(256, 64, 64, 64, Enemy, 123),
    one(320, 64, 64, 64, Enemy, 130),        one(384, 64, 64, 64, Enemy, 132),
    strip(0, 128, 64, 128, 2, Enemy, 129),   one(128, 128, 128, 128, Enemy, 131),
    one(256, 128, 128, 128, Enemy, 133),     one(384, 128, 128, 128, Enemy, 134),
};

constexpr Run kBoss04[] = {
    one(0, 0, 192, 256, Enemy, 270),     one(192, 0, 128, 128, Enemy, 271),
    one(320, 0, 128, 64, Enemy, 281),    one(448, 0, 64, 64, Enemy, 272),
    one(448, 64, 64, 64, Enemy, 273),    one(320, 64, 64, 64, Enemy, 274),
    one(384, 64, 64, 64, Enemy, 275),    one(192, 128, 64, 64, Enemy, 279),
    one(256, 128, 64, 64, Enemy, 280),   one(320, 128, 64, 64, Enemy, 282),
    one(384, 128, 64, 64, Enemy, 283),   one(448, 128, 64, 64, Enemy, 284),
    one(192, 192, 64, 64, Enemy, 285),   one(256, 192, 64, 64, Enemy, 286),
    one(0, 256, 256, 256, Enemy, 276),   one(256, 256, 128, 128, Enemy, 277),
    one(384, 256, 128, 128, Enemy, 278),
};

constexpr Run kEnemies05[] = {
    one(0, 0, 256, 192, Enemy, 43),      one(256, 0, 128, 128, Enemy, 44),
    one(384, 0, 128, 128, Enemy, 45),    one(256, 128, 64, 64, Enemy, 46),
    one(320, 128, 64, 64, Enemy, 47),    one(384, 128, 64, 64, Enemy, 48),
    one(448, 128, 64, 64, Enemy, 49),    one(0, 192, 64, 64, Enemy, 50),
    one(64, 192, 64, 64, Enemy, 53),     strip(128, 192, 64, 128, 2, Enemy, 52),
};

constexpr Run kBoss05[] = {
    one(0, 0, 192, 256, Enemy, 290),
    one(192, 0, 128, 128, Enemy, 291),
    one(320, 0, 64, 64, Enemy, 292),
};

constexpr Run kEnemies06[] = {
    one(0, 0, 192, 768, Enemy, 55),      one(192, 0, 256, 256, Enemy, 56),
    {448, 0, 64, 64, 4, 0, 64, Enemy, 66, 0},
    one(192, 256, 128, 384, Enemy, 57),  one(320, 256, 128, 256, Enemy, 58),
    one(448, 256, 64, 128, Enemy, 60),   one(320, 512, 128, 128, Enemy, 59),
    one(192, 640, 128, 128, Enemy, 64),  one(320, 640, 128, 64, Enemy, 63),
    one(0, 768, 192, 256, Enemy, 61),    one(192, 768, 128, 192, Enemy, 62),
    one(320, 768, 128, 192, Enemy, 65),
};

constexpr Run kBoss06[] = {
    one(0, 0, 128, 128, Enemy, 300),     one(128, 0, 64, 64, Enemy, 303),
    one(128, 64, 64, 64, Enemy, 304),    one(192, 0, 64, 64, Enemy, 305),
    one(0, 128, 192, 256, Enemy, 301),   one(192, 128, 192, 256, Enemy, 302),
};

constexpr Run kEnemiesEx01[] = {
    strip(0, 0, 64, 64, 4, Enemy, 488),    strip(256, 0, 64, 64, 4, Enemy, 489),
    one(0, 64, 128, 128, Enemy, 490),      one(128, 64, 128, 128, Enemy, 491),
    one(256, 64, 64, 64, Enemy, 492),      one(320, 64, 64, 64, Enemy, 493),
};

constexpr Run kBossEx01[] = {
    one(0, 0, 256, 256, Enemy, 494),     one(256, 0, 128, 128, Enemy, 495),
    one(384, 0, 128, 128, Enemy, 496),   one(256, 128, 64, 64, Enemy, 497),
    one(320, 128, 64, 64, Enemy, 498),
};

constexpr std::array kStages = {
    StageSheets{1, tileSheet("data\\hai_01.bmp"),
                {"data\\teki_stage_01.bmp", {}, 512, 768, kEnemies01},
                {"up_data02\\boss_01.bmp", "data\\boss_01.bmp", 512, 1024, kBoss01}},
    StageSheets{2, tileSheet("data\\hai_02.bmp"),
                {"data\\teki_stage_02.bmp", {}, 512, 896, kEnemies02},
                {"up_data02\\boss_02.bmp", "data\\boss_02.bmp", 512, 512, kBoss02}},
    StageSheets{3, tileSheet("data\\hai_03.bmp"),
                {"data\\teki_stage_03.bmp", {}, 512, 512, kEnemies03},
                {"up_data02\\boss_03.bmp", "data\\boss_03.bmp", 512, 512, kBoss03}},
    StageSheets{4, tileSheet("data\\hai_04.bmp"),
                {"up_data02\\teki_stage_04.bmp", "data\\teki_stage_04.bmp", 512, 256, kEnemies04},
                {"up_data02\\boss_04.bmp", "data\\boss_04.bmp", 512, 512, kBoss04}},
    StageSheets{5, tileSheet("data\\hai_05.bmp"),
                {"data\\teki_stage_05.bmp", {}, 512, 320, kEnemies05},
                {"data\\boss_05.bmp", {}, 384, 256, kBoss05}},
    StageSheets{6, tileSheet("data\\hai_06.bmp"),
                {"data\\teki_stage_06.bmp", {}, 512, 1024, kEnemies06},
                {"data\\boss_06.bmp", {}, 384, 384, kBoss06}},
    StageSheets{11, tileSheet("data\\hai_ex01.bmp"),
                {"data\\teki_stage_ex01.bmp", {}, 512, 192, kEnemiesEx01},
                {"data\\boss_ex01.bmp", {}, 512, 256, kBossEx01}},
};

}  // namespace

std::span<const Sheet> sharedSheets() { return kShared; }

const Sheet& explosionSheet(int variant) { return kExplosionSheets[variant == 1 ? 1 : 0]; }

std::span<const StageSheets> stageSheets() { return kStages; }

const StageSheets* stageSheetsFor(int stageId) {
  for (const StageSheets& s : kStages)
    if (s.stageId == stageId) return &s;
  return nullptr;
}

int cellCount(std::span<const Run> runs) {
  int n = 0;
  for (const Run& r : runs) n += r.count;
  return n;
}

}  // namespace cuts
