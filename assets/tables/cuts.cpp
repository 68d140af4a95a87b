/*
 * Defines every constant cut table. A Run cuts count cells of one size from a sheet, stepping by a
 * fixed offset, into one row of a target table, and a Sheet joins a path, an optional second path,
 * the sheet's size and its runs. The sheets fall into shared, explosion and per-stage groups, each
 * read through an accessor at the end of the file. Several sheets can feed one table: the option
 * sheet fills Player rows 8 to 12 beside the ship rows, and the explosion sheet fills an
 * EnemyBullet row beside the bullet sheet.
 */
#include "assets/tables/cuts.h"

#include <array>

#include "assets/tables/enemy_types.h"

namespace cuts {
namespace {

using enum Table;
// Enemy picture rows are enemy types.
namespace t = enemyType;

// One cell stored at (row, col) of a table.
constexpr Run one(int x, int y, int w, int h, Table table, int row, int col = 0) {
  // Count 1 and zero step: only (row, col) is filled.
  return {x, y, w, h, 1, 0, 0, table, row, col};
}
// n cells of w x h side by side from (x, y), stored from (row, col).
constexpr Run strip(int x, int y, int w, int h, int n, Table table, int row, int col = 0) {
  // The step across is the width, so the cells touch: strip(0, 64, 64, 64, 8, Player, 1) cuts x 0,
  // 64, ..., 448 into Player row 1, columns 0 to 7.
  return {x, y, w, h, n, w, 0, table, row, col};
}

// ---- shared sheets ---------------------------------------------------------

// Ships of the six characters (rows 0..5; row 3 is the large 128 x 160 craft).
constexpr Run kJiki[] = {
    strip(0, 0, 64, 64, 8, Player, 0),     strip(0, 64, 64, 64, 8, Player, 1),  strip(0, 128, 32, 64, 4, Player, 2),
    strip(0, 512, 128, 160, 4, Player, 3), strip(0, 192, 32, 64, 4, Player, 4), strip(0, 256, 32, 64, 4, Player, 5),
};

// Items: crystals (row 0), gold coins (row 1), option items (row 2), medals (row 3).
constexpr Run kBonus[] = {
    strip(0, 0, 32, 32, 8, Item, 0, 0),   strip(0, 32, 32, 32, 8, Item, 0, 8),  strip(0, 64, 32, 32, 8, Item, 1, 0),
    strip(0, 96, 32, 32, 8, Item, 1, 8),  strip(0, 128, 64, 64, 4, Item, 2, 0), strip(0, 192, 64, 64, 4, Item, 2, 4),
    strip(0, 256, 64, 64, 4, Item, 3, 0), strip(0, 320, 64, 64, 4, Item, 3, 4),
};

// Enemies every stage shares.
constexpr Run kTekiGene[] = {
    strip(384, 0, 64, 64, 4, Enemy, t::squadron),  strip(0, 0, 64, 64, 4, Enemy, t::convoy),
    one(64, 192, 64, 64, Enemy, t::groundGun),     strip(0, 64, 64, 64, 4, Enemy, t::emplacement),
    strip(0, 128, 64, 64, 4, Enemy, t::turret),    strip(0, 576, 64, 64, 5, Enemy, t::depot),
    one(256, 64, 64, 128, Enemy, t::orbiter),      one(320, 64, 64, 128, Enemy, t::orbiterPod),
    one(384, 64, 64, 64, Enemy, t::orbiterTip),    one(192, 448, 64, 128, Enemy, t::escortLeader),
    one(128, 256, 128, 192, Enemy, t::escortWing), one(128, 448, 64, 128, Enemy, t::escortWingGun),
    one(0, 384, 128, 192, Enemy, t::escortGunArm), one(0, 256, 128, 128, Enemy, t::escortTail),
    one(128, 192, 64, 64, Enemy, t::rocket),       strip(320, 192, 64, 64, 3, Enemy, t::mineDrone),
};

// Player shots: 12 rows of 8 frames, then one 64 x 64 cell stored 8 times.
constexpr Run kTama01[] = {
    strip(0, 0, 32, 32, 8, PlayerShot, 0),        strip(0, 32, 32, 32, 8, PlayerShot, 1),
    strip(0, 64, 32, 32, 8, PlayerShot, 2),       strip(0, 96, 32, 32, 8, PlayerShot, 3),
    strip(0, 128, 32, 32, 8, PlayerShot, 4),      strip(0, 160, 32, 32, 8, PlayerShot, 5),
    strip(0, 192, 32, 32, 8, PlayerShot, 6),      strip(0, 224, 32, 32, 8, PlayerShot, 7),
    strip(0, 256, 32, 32, 8, PlayerShot, 8),      strip(0, 288, 32, 32, 8, PlayerShot, 9),
    strip(0, 320, 32, 32, 8, PlayerShot, 10),     strip(0, 352, 32, 32, 8, PlayerShot, 11),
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
    strip(0, 0, 32, 32, 4, Player, 8),   strip(0, 32, 32, 32, 4, Player, 9),   strip(0, 64, 32, 32, 4, Player, 10),
    strip(0, 96, 32, 32, 4, Player, 11), strip(0, 128, 32, 32, 4, Player, 12),
};

// Each size is the far edge of its runs. The jiki 128 x 160 row at y 512 ends at 672, teki_gene's
// squadron strip of four from x 384 ends at 640, and option's five rows of four 32-pixel cells
// make 128 x 160. bonus fills each Item row from two strips: columns 0 to 7 then 8 to 15 for rows
// 0 and 1, and 0 to 3 then 4 to 7 for rows 2 and 3. tama_01's last run has zero step, so all eight
// columns of PlayerShot row 16 hold one cell. None of these sheets has a second path.
constexpr std::array kShared = {
    Sheet{"up_data02\\jiki.bmp", {}, 512, 672, kJiki},     Sheet{"data\\bonus.bmp", {}, 256, 384, kBonus},
    Sheet{"data\\teki_gene.bmp", {}, 640, 640, kTekiGene}, Sheet{"up_data02\\tama_01.bmp", {}, 256, 512, kTama01},
    Sheet{"data\\tama_02.bmp", {}, 256, 512, kTama02},     Sheet{"data\\option.bmp", {}, 128, 160, kOption},
};

// ---- explosion sheets ------------------------------------------------------

constexpr Run kExplosion[] = {
    strip(0, 0, 64, 64, 8, Particle, 0, 0),    strip(0, 64, 64, 64, 8, Particle, 0, 8),
    strip(0, 128, 64, 64, 8, Particle, 1, 0),  strip(0, 192, 64, 64, 8, Particle, 1, 8),
    strip(0, 256, 32, 32, 6, Particle, 2),     strip(192, 256, 16, 16, 6, Particle, 3),
    strip(192, 272, 16, 16, 6, Particle, 4),   strip(288, 256, 16, 16, 6, Particle, 9),
    strip(288, 272, 16, 16, 6, Particle, 11),  strip(0, 288, 32, 32, 8, Particle, 5),
    strip(256, 288, 32, 32, 8, Particle, 6),   strip(0, 512, 64, 64, 8, Particle, 12),
    strip(0, 320, 16, 16, 4, Particle, 7),     strip(0, 336, 16, 16, 4, Particle, 8),
    strip(0, 352, 64, 64, 4, Particle, 10),    strip(0, 416, 64, 64, 8, EnemyBullet, 128),
    strip(0, 576, 64, 64, 8, Particle, 13, 0), strip(0, 640, 64, 64, 8, Particle, 13, 8),
};

// Both variants share kExplosion, so both files need the same 512 x 704 layout: eight 64-pixel
// cells across, with the last strip ending at 640 + 64. Besides the Particle rows, the run at y
// 416 fills EnemyBullet row 128, columns 0 to 7. Particle rows 0, 1 and 13 each take two strips
// for 16 columns.
constexpr std::array kExplosionSheets = {
    Sheet{"data\\bakuhatu1.bmp", {}, 512, 704, kExplosion},
    Sheet{"data\\bakuhatu2.bmp", {}, 512, 704, kExplosion},
};

// ---- stage sheets ----------------------------------------------------------

// Tile t (low four bits below 8) is the 64 x 64 cell at (64 (t mod 16), 64 (t / 16)).
constexpr Run kTiles[] = {
    strip(0, 0, 64, 64, 8, Tile, 0),    strip(0, 64, 64, 64, 8, Tile, 1),   strip(0, 128, 64, 64, 8, Tile, 2),
    strip(0, 192, 64, 64, 8, Tile, 3),  strip(0, 256, 64, 64, 8, Tile, 4),  strip(0, 320, 64, 64, 8, Tile, 5),
    strip(0, 384, 64, 64, 8, Tile, 6),  strip(0, 448, 64, 64, 8, Tile, 7),  strip(0, 512, 64, 64, 8, Tile, 8),
    strip(0, 576, 64, 64, 8, Tile, 9),  strip(0, 640, 64, 64, 8, Tile, 10), strip(0, 704, 64, 64, 8, Tile, 11),
    strip(0, 768, 64, 64, 8, Tile, 12), strip(0, 832, 64, 64, 8, Tile, 13), strip(0, 896, 64, 64, 8, Tile, 14),
    strip(0, 960, 64, 64, 8, Tile, 15),
};

// Sixteen rows of eight 64-pixel cells make 512 x 1024, so every stage's tile sheet shares one
// layout. Example: tile 0x23 is Tile row 2, column 3, cut at (192, 128), while tile 0x28 has low
// bits 8 and no cell.
constexpr Sheet tileSheet(std::string_view path) { return {path, {}, 512, 1024, kTiles}; }

// siegeTank takes two strips, at y 0 and y 224, into columns 0 to 1 and 2 to 3 of one row, four
// frames in all. The fortress strip at y 576 ends at 768, the sheet's height.
constexpr Run kEnemies01[] = {
    strip(0, 0, 64, 64, 4, Enemy, t::crawler),
    strip(256, 0, 128, 224, 2, Enemy, t::siegeTank, 0),
    strip(256, 224, 128, 224, 2, Enemy, t::siegeTank, 2),
    strip(256, 576, 128, 192, 2, Enemy, t::fortress),
    strip(256, 480, 96, 96, 2, Enemy, t::fortressTurret),
    one(0, 256, 128, 192, Enemy, t::aircraft),
    one(0, 448, 128, 128, Enemy, t::aircraftNose),
    one(128, 256, 128, 320, Enemy, t::aircraftWing),
    one(0, 576, 64, 128, Enemy, t::wingArm),
    one(64, 576, 64, 128, Enemy, t::armGun),
    one(128, 576, 64, 64, Enemy, t::wingPod),
    strip(0, 64, 64, 64, 4, Enemy, t::aircraftWreck),
};

// boss1Arm and boss1RodArm cut the same 64 x 128 rectangle at (384, 256). boss1Pod takes column 0
// from y 448 and column 1 from y 640. boss1SideGun and boss1Rod end at y 1024, the sheet's height.
constexpr Run kBoss01[] = {
    one(0, 448, 192, 384, Enemy, t::boss1),          one(448, 256, 64, 128, Enemy, t::boss1Plate),
    one(0, 0, 384, 256, Enemy, t::boss1Core),        one(64, 256, 256, 192, Enemy, t::boss1Turret),
    one(0, 832, 192, 192, Enemy, t::boss1SideGun),   one(384, 0, 128, 128, Enemy, t::boss1TurretGun),
    one(192, 448, 256, 192, Enemy, t::boss1Pod, 0),  one(192, 640, 256, 192, Enemy, t::boss1Pod, 1),
    one(384, 256, 64, 128, Enemy, t::boss1Arm),      one(384, 128, 128, 128, Enemy, t::boss1Claw),
    one(384, 256, 64, 128, Enemy, t::boss1RodArm),   one(192, 832, 192, 192, Enemy, t::boss1Rod),
    one(384, 384, 128, 64, Enemy, t::boss1PlateCap),
};

// The two carrier columns differ in size, 256 x 192 and 128 x 192, so cells of one row need not
// match. The hangar at y 640 ends at 896, the sheet's height.
constexpr Run kEnemies02[] = {
    strip(384, 192, 64, 64, 2, Enemy, t::tankColumn),
    strip(0, 256, 128, 128, 2, Enemy, t::armouredGun),
    one(256, 256, 128, 64, Enemy, t::gunShield),
    strip(0, 128, 192, 128, 2, Enemy, t::battery),
    one(384, 128, 128, 64, Enemy, t::batteryPlate),
    one(384, 256, 128, 64, Enemy, t::batteryBarrel),
    strip(0, 0, 192, 128, 2, Enemy, t::troopCarrier),
    one(384, 0, 128, 64, Enemy, t::carrierHatch),
    one(384, 64, 128, 64, Enemy, t::hatchGun),
    one(256, 384, 256, 192, Enemy, t::carrier, 0),
    one(128, 640, 128, 192, Enemy, t::carrier, 1),
    strip(0, 384, 128, 256, 2, Enemy, t::carrierHull),
    one(0, 704, 128, 128, Enemy, t::coreCover),
    one(0, 832, 192, 32, Enemy, t::launcher),
    one(0, 640, 64, 64, Enemy, t::hullGun),
    one(64, 640, 64, 64, Enemy, t::gunCover),
    strip(256, 576, 64, 64, 4, Enemy, t::carrierWreck),
    one(256, 640, 256, 256, Enemy, t::hangar),
};

// The leg frame's row is a single pixel: that part is never seen.
constexpr Run kBoss02[] = {
    one(128, 0, 128, 320, Enemy, t::boss2),
    one(0, 0, 128, 320, Enemy, t::boss2Arm),
    one(128, 320, 256, 128, Enemy, t::boss2CoreCover),
    one(0, 320, 128, 192, Enemy, t::boss2ArmJoint),
    one(256, 0, 64, 128, Enemy, t::boss2Thigh),
    one(256, 128, 64, 128, Enemy, t::boss2Shin),
    one(320, 0, 64, 128, Enemy, t::boss2CoverArm),
    one(320, 128, 64, 128, Enemy, t::boss2ArmGun),
    one(256, 256, 64, 64, Enemy, t::boss2SmallGun),
    one(0, 0, 1, 1, Enemy, t::boss2LegFrame),
    one(384, 0, 128, 256, Enemy, t::boss2SecondForm),
    one(448, 256, 64, 128, Enemy, t::boss2SecondGun),
    one(384, 384, 128, 128, Enemy, t::boss2SecondCore),
};

// The warship at (128, 256) ends at 384 across and at 512 down, the sheet's height. The
// missileCarrier strip of two 96-pixel cells from x 256 ends at 448.
constexpr Run kEnemies03[] = {
    strip(0, 0, 64, 64, 4, Enemy, t::gunship),   strip(256, 0, 64, 64, 4, Enemy, t::mineLayer),
    one(0, 64, 64, 64, Enemy, t::missilePod),    one(64, 64, 64, 64, Enemy, t::missileTurret),
    one(128, 64, 64, 64, Enemy, t::crusherFoot), one(192, 64, 64, 64, Enemy, t::crusherBody),
    one(256, 64, 64, 64, Enemy, t::crusherLeg),  one(320, 64, 64, 64, Enemy, t::crusherGun),
    one(384, 64, 64, 64, Enemy, t::warshipGun),  one(448, 64, 64, 64, Enemy, t::warshipPod),
    one(0, 128, 64, 64, Enemy, t::bowGun),       one(64, 128, 64, 64, Enemy, t::warshipBattery),
    one(128, 128, 64, 64, Enemy, t::hulk),       strip(256, 128, 96, 96, 2, Enemy, t::missileCarrier),
    one(0, 256, 128, 128, Enemy, t::crusher),    one(128, 256, 256, 256, Enemy, t::warship),
};

// The second form at (0, 256) ends at y 512, the sheet's height.
constexpr Run kBoss03[] = {
    one(0, 0, 192, 256, Enemy, t::boss3),
    one(192, 0, 128, 128, Enemy, t::boss3Shell),
    one(320, 0, 128, 128, Enemy, t::boss3ShellGun),
    one(448, 0, 64, 64, Enemy, t::boss3Eye),
    one(448, 64, 64, 64, Enemy, t::boss3EyeGun),
    one(192, 128, 64, 128, Enemy, t::boss3Wing),
    one(256, 128, 64, 64, Enemy, t::boss3WingGun),
    one(320, 128, 64, 64, Enemy, t::boss3Fin),
    one(384, 128, 64, 64, Enemy, t::boss3FinGun),
    one(448, 128, 64, 64, Enemy, t::boss3Spark),
    one(256, 192, 64, 64, Enemy, t::boss3SecondGun),
    one(0, 256, 256, 256, Enemy, t::boss3SecondForm),
    one(256, 256, 128, 128, Enemy, t::boss3SecondArm),
};

// fanShip is the only row of 128-pixel-tall strip cells. It and the 128-square cells at y 128 end
// at 256, the sheet's height.
constexpr Run kEnemies04[] = {
    strip(0, 0, 64, 64, 4, Enemy, t::lancer),     strip(256, 0, 64, 64, 4, Enemy, t::wingGunner),
    strip(0, 64, 64, 64, 4, Enemy, t::sprinkler), one(256, 64, 64, 64, Enemy, t::sprinklerPod),
    one(320, 64, 64, 64, Enemy, t::fanShipPod),   one(384, 64, 64, 64, Enemy, t::corePod),
    strip(0, 128, 64, 128, 2, Enemy, t::fanShip), one(128, 128, 128, 128, Enemy, t::spinningCore),
    one(256, 128, 128, 128, Enemy, t::coreShell), one(384, 128, 128, 128, Enemy, t::coreShellGun),
};

// Every run is a single cell. boss4SecondForm at (0, 256) ends at y 512, and boss4SecondFin from x
// 384 ends at 512, the sheet's height and width.
constexpr Run kBoss04[] = {
    one(0, 0, 192, 256, Enemy, t::boss4),
    one(192, 0, 128, 128, Enemy, t::boss4Shield),
    one(320, 0, 128, 64, Enemy, t::boss4Arm),
    one(448, 0, 64, 64, Enemy, t::boss4Turret),
    one(448, 64, 64, 64, Enemy, t::boss4Pod),
    one(320, 64, 64, 64, Enemy, t::boss4Barrel),
    one(384, 64, 64, 64, Enemy, t::boss4BarrelTip),
    one(192, 128, 64, 64, Enemy, t::boss4Tower),
    one(256, 128, 64, 64, Enemy, t::boss4TowerGun),
    one(320, 128, 64, 64, Enemy, t::boss4ArmPod),
    one(384, 128, 64, 64, Enemy, t::boss4ArmGun),
    one(448, 128, 64, 64, Enemy, t::boss4Core),
    one(192, 192, 64, 64, Enemy, t::boss4CoreRing),
    one(256, 192, 64, 64, Enemy, t::boss4CoreMine),
    one(0, 256, 256, 256, Enemy, t::boss4SecondForm),
    one(256, 256, 128, 128, Enemy, t::boss4SecondWing),
    one(384, 256, 128, 128, Enemy, t::boss4SecondFin),
};

// twinSpiral, two 64 x 128 cells from (128, 192), ends at 256 across and at 320 down, the sheet's
// height.
constexpr Run kEnemies05[] = {
    one(0, 0, 256, 192, Enemy, t::dreadnought),
    one(256, 0, 128, 128, Enemy, t::dreadnoughtPod),
    one(384, 0, 128, 128, Enemy, t::dreadnoughtGun),
    one(256, 128, 64, 64, Enemy, t::dreadnoughtBarrel),
    one(320, 128, 64, 64, Enemy, t::dreadnoughtBarrelTip),
    one(384, 128, 64, 64, Enemy, t::dreadnoughtTower),
    one(448, 128, 64, 64, Enemy, t::dreadnoughtCore),
    one(0, 192, 64, 64, Enemy, t::dreadnoughtMine),
    one(64, 192, 64, 64, Enemy, t::twinSpiralPod),
    strip(128, 192, 64, 128, 2, Enemy, t::twinSpiral),
};

// The mine at x 320 ends at 384, the sheet's width.
constexpr Run kBoss05[] = {
    one(0, 0, 192, 256, Enemy, t::boss5),
    one(192, 0, 128, 128, Enemy, t::boss5Pod),
    one(320, 0, 64, 64, Enemy, t::boss5Mine),
};

// The interceptor run steps 0 across and 64 down, so its four cells form a column at x 448, y 0 to
// 192, stored from column 0. The battleship, 768 tall, and the stern below it at y 768 fill the
// full 1024 height.
constexpr Run kEnemies06[] = {
    one(0, 0, 192, 768, Enemy, t::battleship),
    one(192, 0, 256, 256, Enemy, t::battleshipBridge),
    {448, 0, 64, 64, 4, 0, 64, Enemy, t::interceptor, 0},
    one(192, 256, 128, 384, Enemy, t::battleshipKeel),
    one(320, 256, 128, 256, Enemy, t::battleshipWing),
    one(448, 256, 64, 128, Enemy, t::wingGun),
    one(320, 512, 128, 128, Enemy, t::wingBattery),
    one(192, 640, 128, 128, Enemy, t::deckTurret),
    one(320, 640, 128, 64, Enemy, t::deckGun),
    one(0, 768, 192, 256, Enemy, t::battleshipStern),
    one(192, 768, 128, 192, Enemy, t::sternDeck),
    one(320, 768, 128, 192, Enemy, t::deckPlate),
};

// boss6Wing at (192, 128) ends at 384 across and at 384 down, the size of the sheet.
constexpr Run kBoss06[] = {
    one(0, 0, 128, 128, Enemy, t::boss6),        one(128, 0, 64, 64, Enemy, t::boss6Gun),
    one(128, 64, 64, 64, Enemy, t::boss6GunTip), one(192, 0, 64, 64, Enemy, t::boss6Mine),
    one(0, 128, 192, 256, Enemy, t::boss6Body),  one(192, 128, 192, 256, Enemy, t::boss6Wing),
};

// extra3 and extra4, 128 tall from y 64, end at 192, the sheet's height.
constexpr Run kEnemiesEx01[] = {
    strip(0, 0, 64, 64, 4, Enemy, t::extra1), strip(256, 0, 64, 64, 4, Enemy, t::extra2),
    one(0, 64, 128, 128, Enemy, t::extra3),   one(128, 64, 128, 128, Enemy, t::extra4),
    one(256, 64, 64, 64, Enemy, t::extra5),   one(320, 64, 64, 64, Enemy, t::extra6),
};

// The 256-square boss at the origin sets the sheet's 256 height.
constexpr Run kBossEx01[] = {
    one(0, 0, 256, 256, Enemy, t::extraBoss),        one(256, 0, 128, 128, Enemy, t::extraBossWing1),
    one(384, 0, 128, 128, Enemy, t::extraBossWing2), one(256, 128, 64, 64, Enemy, t::extraBossPod),
    one(320, 128, 64, 64, Enemy, t::extraBossGun),
};

// Stage ids are 1 to 6 and 11, so ids 7 to 10 have no entry. Each entry gives the tiles, the enemy
// sheet and the boss sheet. Only the stage 1 to 4 boss sheets and the stage 4 enemy sheet name a
// second path, under data where the first is under up_data02.
constexpr std::array kStages = {
    StageSheets{1,
                tileSheet("data\\hai_01.bmp"),
                {"data\\teki_stage_01.bmp", {}, 512, 768, kEnemies01},
                {"up_data02\\boss_01.bmp", "data\\boss_01.bmp", 512, 1024, kBoss01}},
    StageSheets{2,
                tileSheet("data\\hai_02.bmp"),
                {"data\\teki_stage_02.bmp", {}, 512, 896, kEnemies02},
                {"up_data02\\boss_02.bmp", "data\\boss_02.bmp", 512, 512, kBoss02}},
    StageSheets{3,
                tileSheet("data\\hai_03.bmp"),
                {"data\\teki_stage_03.bmp", {}, 512, 512, kEnemies03},
                {"up_data02\\boss_03.bmp", "data\\boss_03.bmp", 512, 512, kBoss03}},
    StageSheets{4,
                tileSheet("data\\hai_04.bmp"),
                {"up_data02\\teki_stage_04.bmp", "data\\teki_stage_04.bmp", 512, 256, kEnemies04},
                {"up_data02\\boss_04.bmp", "data\\boss_04.bmp", 512, 512, kBoss04}},
    StageSheets{5,
                tileSheet("data\\hai_05.bmp"),
                {"data\\teki_stage_05.bmp", {}, 512, 320, kEnemies05},
                {"data\\boss_05.bmp", {}, 384, 256, kBoss05}},
    StageSheets{6,
                tileSheet("data\\hai_06.bmp"),
                {"data\\teki_stage_06.bmp", {}, 512, 1024, kEnemies06},
                {"data\\boss_06.bmp", {}, 384, 384, kBoss06}},
    StageSheets{11,
                tileSheet("data\\hai_ex01.bmp"),
                {"data\\teki_stage_ex01.bmp", {}, 512, 192, kEnemiesEx01},
                {"data\\boss_ex01.bmp", {}, 512, 256, kBossEx01}},
};

}  // namespace

// A view of the static array, valid for the whole run, in the order jiki, bonus, teki_gene,
// tama_01, tama_02, option.
std::span<const Sheet> sharedSheets() { return kShared; }

// Any variant but 1, negatives included, gives bakuhatu1.
const Sheet& explosionSheet(int variant) { return kExplosionSheets[variant == 1 ? 1 : 0]; }

std::span<const StageSheets> stageSheets() { return kStages; }

// A linear search that returns the first matching entry: stageSheetsFor(11) gives the ex01 sheets,
// and stageSheetsFor(7) gives nullptr, which callers must check.
const StageSheets* stageSheetsFor(int stageId) {
  for (const StageSheets& s : kStages)
    if (s.stageId == stageId) return &s;
  return nullptr;
}

// Sums each run's count: kJiki gives 8 + 8 + 4 + 4 + 4 + 4 = 32, kTama01 gives 12 x 8 + 8 = 104,
// and an empty span gives 0.
int cellCount(std::span<const Run> runs) {
  int n = 0;
  for (const Run& r : runs) n += r.count;
  return n;
}

}  // namespace cuts
