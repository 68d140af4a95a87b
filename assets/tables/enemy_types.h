// Every enemy type the game knows, in one table shared by the game and the
// data generator: its name, the schedule type a map uses for it, the first
// enemy slot the schedule searches, the body plan its pictures are drawn
// with, and how a part of the type remembers its part index.
//
// A type number is written here once, as a named constant; everything else
// (the schedule, the catalogue, the boss roster, the programmes, the map
// sources' names and the enemy art) refers to the name. The type is also the
// enemy's row in the enemy image table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace enemyType {
// Air fighters and their parts.
constexpr int squadron = 0, snake = 1, snakePod = 2, spinner = 3;
// Ground enemies and their parts.
constexpr int convoy = 8, groundGun = 9, emplacement = 10, turret = 11, crawler = 12, tankColumn = 13;
// Schedule types that map to these create enemies without a behaviour: they
// hold their slots until the stage ends.
constexpr int inert1 = 14, inert2 = 15, inert3 = 16;
constexpr int depot = 18, siegeTank = 24, fortress = 25, fortressTurret = 26;
// Armoured ground carriers and their parts.
constexpr int armouredGun = 27, gunShield = 28, battery = 29, batteryPlate = 30, batteryBarrel = 31;
constexpr int troopCarrier = 32, carrierHatch = 33, hatchGun = 34;
constexpr int carrier = 35, carrierHull = 36, coreCover = 37, launcher = 38, hullGun = 39, gunCover = 40,
              carrierWreck = 41;
constexpr int hangar = 42;
constexpr int dreadnought = 43, dreadnoughtPod = 44, dreadnoughtGun = 45, dreadnoughtBarrel = 46,
              dreadnoughtBarrelTip = 47, dreadnoughtTower = 48, dreadnoughtCore = 49, dreadnoughtMine = 50;
constexpr int gunship = 51, twinSpiral = 52, twinSpiralPod = 53, lancer = 54;
constexpr int battleship = 55, battleshipBridge = 56, battleshipKeel = 57, battleshipWing = 58, wingBattery = 59,
              wingGun = 60, battleshipStern = 61, sternDeck = 62, deckGun = 63, deckTurret = 64, deckPlate = 65;
constexpr int interceptor = 66;
constexpr int orbiter = 88, orbiterPod = 89, orbiterTip = 90;
constexpr int aircraft = 91, aircraftNose = 92, aircraftWing = 93, wingArm = 94, armGun = 95, wingPod = 96;
constexpr int escortLeader = 97, escortWing = 98, escortWingGun = 99, escortGunArm = 100, escortTail = 101;
constexpr int mineLayer = 102, missileCarrier = 103, missilePod = 104, missileTurret = 105;
constexpr int crusher = 110, crusherFoot = 111, crusherBody = 112, crusherLeg = 113, crusherGun = 114;
constexpr int warship = 115, warshipGun = 116, warshipPod = 117, bowGun = 118, warshipBattery = 119, hulk = 120;
constexpr int sprinkler = 122, sprinklerPod = 123, wingGunner = 124, fanShip = 129, fanShipPod = 130;
constexpr int spinningCore = 131, corePod = 132, coreShell = 133, coreShellGun = 134;
// Stage 1 boss and its parts.
constexpr int boss1 = 200, boss1Plate = 201, boss1Core = 202, boss1Turret = 203, boss1SideGun = 204,
              boss1TurretGun = 205, boss1Pod = 206, boss1Arm = 207, boss1Claw = 208, boss1RodArm = 209, boss1Rod = 210,
              boss1PlateCap = 211, aircraftWreck = 212;
// Stage 2 boss, its parts and its second form.
constexpr int boss2 = 232, boss2Arm = 233, boss2CoreCover = 234, boss2ArmJoint = 235, boss2Thigh = 236, boss2Shin = 237,
              boss2CoverArm = 238, boss2ArmGun = 239, boss2SmallGun = 240, boss2LegFrame = 241, boss2SecondForm = 242,
              boss2SecondGun = 243, boss2SecondCore = 244;
// Stage 3 boss, its parts and its second form.
constexpr int boss3 = 250, boss3Shell = 251, boss3ShellGun = 252, boss3Eye = 253, boss3EyeGun = 254, boss3Spark = 255,
              boss3Wing = 256, boss3WingGun = 257, boss3Fin = 259, boss3FinGun = 260, boss3SecondForm = 261,
              boss3SecondArm = 262, boss3SecondGun = 263;
// Stage 4 boss, its parts and its second form.
constexpr int boss4 = 270, boss4Shield = 271, boss4Turret = 272, boss4Pod = 273, boss4Barrel = 274,
              boss4BarrelTip = 275, boss4SecondForm = 276, boss4SecondWing = 277, boss4SecondFin = 278,
              boss4Tower = 279, boss4TowerGun = 280, boss4Arm = 281, boss4ArmPod = 282, boss4ArmGun = 283,
              boss4Core = 284, boss4CoreRing = 285, boss4CoreMine = 286;
// Stage 5 and 6 bosses and their parts.
constexpr int boss5 = 290, boss5Pod = 291, boss5Mine = 292;
constexpr int boss6 = 300, boss6Body = 301, boss6Wing = 302, boss6Gun = 303, boss6GunTip = 304, boss6Mine = 305;
// Projectile enemies (rockets, bombs, missiles) that shots can bring down.
constexpr int rocket = 480, pairRocket = 481, bomb = 482, ringCarrier = 483, sprayer = 484, homingMissile = 485,
              mineDrone = 486, tailGunner = 487;
// The extra stage's pictures (no behaviours).
constexpr int extra1 = 488, extra2 = 489, extra3 = 490, extra4 = 491, extra5 = 492, extra6 = 493, extraBoss = 494,
              extraBossWing1 = 495, extraBossWing2 = 496, extraBossPod = 497, extraBossGun = 498;
}  // namespace enemyType

// How an enemy's pictures are drawn.
enum class BodyPlan : std::uint8_t {
  Fighter,  // small air fighter
  Gunship,  // larger air craft with engine pods
  Turret,   // ground turret or bunker
  Tank,     // tracked ground vehicle
  Barrel,   // a gun on a mount, pointing along the cell's long side
  Pod,      // armoured capsule with a glowing eye
  Carrier,  // long air fortress
  Core,     // boss body: layered armour around a big core
  Wing,     // armour plate or arm of a large enemy
  Missile,  // thrown bomb or missile
  Mine,     // spiked floating mine
  Hangar,   // a vehicle hangar on the ground, its doors ajar
  Depot,    // a fuel depot: round tanks on a pad
};

// What a part made by spawnChild keeps of the part index it was made for.
enum class PartIndexRule : std::uint8_t {
  Zero,    // nothing (its partIndex is 0)
  Index,   // the index
  Parity,  // the index mod 2 (parts made in left-right pairs)
};

struct EnemyTypeInfo {
  int type;               // behaviour type, also its image row
  std::string_view name;  // readable name; the map sources use it for scheduled types
  int scheduleType;       // the map's schedule type, -1 for types no map sends
  int firstSlot;          // first enemy slot the schedule searches for it
  BodyPlan body;
  int look;  // variant of the body plan (the outline of a boss core)
  PartIndexRule partIndex;
};

namespace enemyTypeRows {
using enum BodyPlan;
using enum PartIndexRule;
namespace t = enemyType;

// A type that maps send (a root enemy), searched from `firstSlot`.
constexpr EnemyTypeInfo root(int type, std::string_view name, int scheduleType, int firstSlot, BodyPlan body,
                             int look = 0) {
  return {type, name, scheduleType, firstSlot, body, look, Zero};
}
// A type made by another enemy (a part, escort or projectile).
constexpr EnemyTypeInfo made(int type, std::string_view name, BodyPlan body, PartIndexRule index = Zero, int look = 0) {
  return {type, name, -1, 0, body, look, index};
}

inline constexpr EnemyTypeInfo kRows[] = {
    // Air fighters.
    root(t::squadron, "squadron", 0, 0, Fighter),  // eight that weave one after another
    root(t::snake, "snake", 1, 0, Pod),
    made(t::snakePod, "snake_pod", Pod),
    root(t::spinner, "spinner", 2, 0, Pod),
    root(t::orbiter, "orbiter", 16, 0, Gunship),
    made(t::orbiterPod, "orbiter_pod", Wing),
    made(t::orbiterTip, "orbiter_tip", Pod),
    root(t::escortLeader, "escort", 17, 0, Gunship),  // the escort leader and its wings
    made(t::escortWing, "escort_wing", Gunship),
    made(t::escortWingGun, "escort_wing_gun", Barrel),
    made(t::escortGunArm, "escort_gun_arm", Carrier),
    made(t::escortTail, "escort_tail", Pod),
    root(t::missileCarrier, "missile_carrier", 19, 128, Gunship),
    made(t::missilePod, "missile_pod", Pod),
    made(t::missileTurret, "missile_turret", Turret),
    root(t::mineLayer, "mine_layer", 20, 0, Fighter),
    root(t::wingGunner, "wing_gunner", 22, 128, Fighter),
    root(t::fanShip, "fan_ship", 23, 128, Gunship),
    made(t::fanShipPod, "fan_ship_pod", Turret),
    root(t::gunship, "gunship", 36, 0, Gunship),  // a muzzle on each wing
    root(t::twinSpiral, "twin_spiral", 37, 0, Gunship),
    made(t::twinSpiralPod, "twin_spiral_pod", Pod),
    root(t::lancer, "lancer", 38, 128, Fighter),
    root(t::interceptor, "interceptor", 39, 128, Fighter),
    root(t::sprinkler, "sprinkler", 34, 128, Fighter),
    made(t::sprinklerPod, "sprinkler_pod", Pod),

    // Large enemies that may hold the screen.
    root(t::aircraft, "aircraft", 32, 0, Carrier),
    made(t::aircraftNose, "aircraft_nose", Pod),
    made(t::aircraftWing, "aircraft_wing", Wing),
    made(t::wingArm, "wing_arm", Barrel),
    made(t::armGun, "arm_gun", Barrel),
    made(t::wingPod, "wing_pod", Pod),
    made(t::aircraftWreck, "aircraft_wreck", Pod),  // also the stage 1 boss's wreck
    root(t::warship, "warship", 33, 128, Carrier),
    made(t::warshipGun, "warship_gun", Turret),
    made(t::warshipPod, "warship_pod", Pod),
    made(t::bowGun, "bow_gun", Barrel),
    made(t::warshipBattery, "warship_battery", Turret),
    made(t::hulk, "hulk", Pod),
    root(t::spinningCore, "spinning_core", 35, 128, Carrier),
    made(t::corePod, "core_pod", Pod, Index),
    made(t::coreShell, "core_shell", Core),
    made(t::coreShellGun, "core_shell_gun", Wing),
    root(t::dreadnought, "dreadnought", 164, 64, Tank),
    made(t::dreadnoughtPod, "dreadnought_pod", Turret),
    made(t::dreadnoughtGun, "dreadnought_gun", Turret),
    made(t::dreadnoughtBarrel, "dreadnought_barrel", Barrel, Parity),
    made(t::dreadnoughtBarrelTip, "dreadnought_barrel_tip", Barrel),
    made(t::dreadnoughtTower, "dreadnought_tower", Turret),
    made(t::dreadnoughtCore, "dreadnought_core", Pod),
    made(t::dreadnoughtMine, "dreadnought_mine", Mine),
    root(t::battleship, "battleship", 165, 64, Carrier),
    made(t::battleshipBridge, "battleship_bridge", Core, Zero, 3),
    made(t::battleshipKeel, "battleship_keel", Wing),
    made(t::battleshipWing, "battleship_wing", Wing),
    made(t::wingBattery, "wing_battery", Turret),
    made(t::wingGun, "wing_gun", Barrel),
    made(t::battleshipStern, "battleship_stern", Gunship),
    made(t::sternDeck, "stern_deck", Wing),
    made(t::deckGun, "deck_gun", Barrel),
    made(t::deckTurret, "deck_turret", Turret),
    made(t::deckPlate, "deck_plate", Wing),

    // Ground enemies.
    root(t::convoy, "convoy", 128, 0, Tank),  // follows the road of the camera's map layer
    made(t::groundGun, "ground_gun", Barrel),
    root(t::emplacement, "emplacement", 129, 0, Turret),
    root(t::turret, "turret", 130, 0, Turret),
    root(t::tankColumn, "tank_column", 131, 0, Tank),
    root(t::inert1, "inert_1", 132, 0, Pod),
    root(t::inert2, "inert_2", 133, 0, Pod),
    root(t::inert3, "inert_3", 134, 0, Pod),
    root(t::depot, "depot", 144, 0, Depot),
    root(t::crawler, "crawler", 161, 0, Tank),
    root(t::siegeTank, "siege_tank", 162, 0, Tank),
    root(t::fortress, "fortress", 163, 0, Turret),
    made(t::fortressTurret, "fortress_turret", Pod),
    root(t::troopCarrier, "troop_carrier", 176, 96, Tank),
    made(t::carrierHatch, "carrier_hatch", Turret),
    made(t::hatchGun, "hatch_gun", Barrel),
    root(t::battery, "battery", 177, 96, Tank),
    made(t::batteryPlate, "battery_plate", Turret),
    made(t::batteryBarrel, "battery_barrel", Barrel),
    root(t::armouredGun, "armoured_gun", 178, 96, Tank),
    made(t::gunShield, "gun_shield", Turret),
    root(t::carrier, "carrier", 179, 128, Tank),  // holds the screen
    made(t::carrierHull, "carrier_hull", Tank),
    made(t::coreCover, "core_cover", Turret),
    made(t::launcher, "launcher", Barrel),
    made(t::hullGun, "hull_gun", Pod),
    made(t::gunCover, "gun_cover", Turret),
    made(t::carrierWreck, "carrier_wreck", Pod),
    root(t::hangar, "hangar", 180, 128, Hangar),
    root(t::crusher, "crusher", 21, 128, Tank),
    made(t::crusherFoot, "crusher_foot", Turret),
    made(t::crusherBody, "crusher_body", Turret),
    made(t::crusherLeg, "crusher_leg", Barrel),
    made(t::crusherGun, "crusher_gun", Pod),

    // Bosses, one per stage, with their parts and second forms.
    root(t::boss1, "boss_1", 112, 128, Core),
    made(t::boss1Plate, "boss_1_plate", Barrel),
    made(t::boss1Core, "boss_1_core", Wing),
    made(t::boss1Turret, "boss_1_turret", Wing),
    made(t::boss1SideGun, "boss_1_side_gun", Pod),
    made(t::boss1TurretGun, "boss_1_turret_gun", Pod),
    made(t::boss1Pod, "boss_1_pod", Carrier),
    made(t::boss1Arm, "boss_1_arm", Barrel),
    made(t::boss1Claw, "boss_1_claw", Pod),
    made(t::boss1RodArm, "boss_1_rod_arm", Barrel),
    made(t::boss1Rod, "boss_1_rod", Turret),
    made(t::boss1PlateCap, "boss_1_plate_cap", Barrel),
    root(t::boss2, "boss_2", 113, 128, Core, 1),
    made(t::boss2Arm, "boss_2_arm", Wing),
    made(t::boss2CoreCover, "boss_2_core_cover", Wing),
    made(t::boss2ArmJoint, "boss_2_arm_joint", Wing),
    made(t::boss2Thigh, "boss_2_thigh", Barrel, Parity),
    made(t::boss2Shin, "boss_2_shin", Barrel),
    made(t::boss2CoverArm, "boss_2_cover_arm", Barrel),
    made(t::boss2ArmGun, "boss_2_arm_gun", Barrel),
    made(t::boss2SmallGun, "boss_2_small_gun", Pod),
    made(t::boss2LegFrame, "boss_2_leg_frame", Pod),
    made(t::boss2SecondForm, "boss_2_second_form", Core, Zero, 3),
    made(t::boss2SecondGun, "boss_2_second_gun", Barrel),
    made(t::boss2SecondCore, "boss_2_second_core", Pod),
    root(t::boss3, "boss_3", 114, 128, Core, 2),
    made(t::boss3Shell, "boss_3_shell", Pod),
    made(t::boss3ShellGun, "boss_3_shell_gun", Turret),
    made(t::boss3Eye, "boss_3_eye", Pod),
    made(t::boss3EyeGun, "boss_3_eye_gun", Barrel),
    made(t::boss3Spark, "boss_3_spark", Pod),
    made(t::boss3Wing, "boss_3_wing", Wing),
    made(t::boss3WingGun, "boss_3_wing_gun", Barrel, Index),
    made(t::boss3Fin, "boss_3_fin", Pod, Index),
    made(t::boss3FinGun, "boss_3_fin_gun", Barrel),
    made(t::boss3SecondForm, "boss_3_second_form", Core, Zero, 1),
    made(t::boss3SecondArm, "boss_3_second_arm", Wing),
    made(t::boss3SecondGun, "boss_3_second_gun", Pod),
    root(t::boss4, "boss_4", 115, 64, Core, 3),
    made(t::boss4Shield, "boss_4_shield", Pod),
    made(t::boss4Turret, "boss_4_turret", Turret),
    made(t::boss4Pod, "boss_4_pod", Pod),
    made(t::boss4Barrel, "boss_4_barrel", Barrel),
    made(t::boss4BarrelTip, "boss_4_barrel_tip", Barrel),
    made(t::boss4SecondForm, "boss_4_second_form", Core),
    made(t::boss4SecondWing, "boss_4_second_wing", Wing),
    made(t::boss4SecondFin, "boss_4_second_fin", Wing),
    made(t::boss4Tower, "boss_4_tower", Turret),
    made(t::boss4TowerGun, "boss_4_tower_gun", Barrel),
    made(t::boss4Arm, "boss_4_arm", Wing),
    made(t::boss4ArmPod, "boss_4_arm_pod", Pod),
    made(t::boss4ArmGun, "boss_4_arm_gun", Barrel),
    made(t::boss4Core, "boss_4_core", Pod),
    made(t::boss4CoreRing, "boss_4_core_ring", Turret),
    made(t::boss4CoreMine, "boss_4_core_mine", Mine),
    root(t::boss5, "boss_5", 116, 64, Core, 1),
    made(t::boss5Pod, "boss_5_pod", Pod),
    made(t::boss5Mine, "boss_5_mine", Mine),
    root(t::boss6, "boss_6", 117, 64, Core, 2),
    made(t::boss6Body, "boss_6_body", Wing),
    made(t::boss6Wing, "boss_6_wing", Wing),
    made(t::boss6Gun, "boss_6_gun", Pod),
    made(t::boss6GunTip, "boss_6_gun_tip", Pod),
    made(t::boss6Mine, "boss_6_mine", Mine),

    // Projectiles (drawn with the pictures of rows 480 and 486).
    made(t::rocket, "rocket", Missile),
    made(t::pairRocket, "pair_rocket", Missile),
    made(t::bomb, "bomb", Missile),
    made(t::ringCarrier, "ring_carrier", Missile),
    made(t::sprayer, "sprayer", Missile),
    made(t::homingMissile, "homing_missile", Missile),
    made(t::mineDrone, "mine_drone", Mine),
    made(t::tailGunner, "tail_gunner", Mine),

    // The extra stage's pictures.
    made(t::extra1, "extra_1", Fighter),
    made(t::extra2, "extra_2", Fighter),
    made(t::extra3, "extra_3", Gunship),
    made(t::extra4, "extra_4", Carrier),
    made(t::extra5, "extra_5", Turret),
    made(t::extra6, "extra_6", Pod),
    made(t::extraBoss, "extra_boss", Core, Zero, 1),
    made(t::extraBossWing1, "extra_boss_wing_1", Wing),
    made(t::extraBossWing2, "extra_boss_wing_2", Wing),
    made(t::extraBossPod, "extra_boss_pod", Pod),
    made(t::extraBossGun, "extra_boss_gun", Barrel),
};
}  // namespace enemyTypeRows

// The whole table.
constexpr std::span<const EnemyTypeInfo> enemyTypes() { return enemyTypeRows::kRows; }

// The row of a type, or nullptr for a type the game does not know.
constexpr const EnemyTypeInfo* enemyTypeInfo(int type) {
  for (const EnemyTypeInfo& row : enemyTypeRows::kRows)
    if (row.type == type) return &row;
  return nullptr;
}

// The row a map's schedule type sends, or nullptr when no type has it.
constexpr const EnemyTypeInfo* enemyTypeScheduledAs(int scheduleType) {
  for (const EnemyTypeInfo& row : enemyTypeRows::kRows)
    if (row.scheduleType >= 0 && row.scheduleType == scheduleType) return &row;
  return nullptr;
}

// The schedule type of an enemy type (-1 when no map sends it).
// (A loop of its own: a pointer compared in a constant expression is refused
// by the compiler under the undefined-behaviour sanitizer.)
constexpr int scheduleTypeOf(int type) {
  for (const EnemyTypeInfo& row : enemyTypeRows::kRows)
    if (row.type == type) return row.scheduleType;
  return -1;
}

// The row of a name, or nullptr.
constexpr const EnemyTypeInfo* enemyTypeNamed(std::string_view name) {
  for (const EnemyTypeInfo& row : enemyTypeRows::kRows)
    if (row.name == name) return &row;
  return nullptr;
}
