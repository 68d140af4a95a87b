// Readable names of the schedule types a map's enemy layer holds, as the map
// sources write them. The comment gives the behaviour type each one spawns.
#pragma once

#include <string_view>

namespace gen::maps {

struct EnemyName {
  std::string_view name;
  int scheduleType;
};

inline constexpr EnemyName kEnemyNames[] = {
    // Air fighters.
    {"squadron", 0},      // 0, a weaving squadron of eight
    {"snake", 1},         // 1
    {"spinner", 2},       // 3
    {"orbiter", 16},      // 88
    {"escort", 17},       // 97, the escort leader and its wings
    {"missile_carrier", 19},  // 103
    {"mine_layer", 20},   // 102
    {"crusher", 21},      // 110
    {"wing_gunner", 22},  // 124
    {"fan_ship", 23},     // 129
    {"gunship", 36},      // 51
    {"twin_spiral", 37},  // 52
    {"lancer", 38},       // 54
    {"interceptor", 39},  // 66
    {"sprinkler", 34},    // 122
    // Large enemies that may hold the screen.
    {"aircraft", 32},     // 91
    {"warship", 33},      // 115
    {"spinning_core", 35},  // 131
    {"dreadnought", 164},   // 43
    {"battleship", 165},    // 55
    // Ground enemies.
    {"convoy", 128},      // 8, follows the road of the camera's map layer
    {"emplacement", 129},  // 10
    {"turret", 130},      // 11
    {"tank_column", 131},  // 13
    {"depot", 144},       // 18
    {"crawler", 161},     // 12
    {"siege_tank", 162},  // 24
    {"fortress", 163},    // 25
    {"troop_carrier", 176},  // 32
    {"battery", 177},     // 29
    {"armoured_gun", 178},  // 27
    {"carrier", 179},     // 35, holds the screen
    {"hangar", 180},      // 42
    // Bosses, one per stage.
    {"boss_1", 112},  // 200
    {"boss_2", 113},  // 232
    {"boss_3", 114},  // 250
    {"boss_4", 115},  // 270
    {"boss_5", 116},  // 290
    {"boss_6", 117},  // 300
};

// The schedule type of a name, or -1.
constexpr int scheduleTypeNamed(std::string_view name) {
  for (const EnemyName& e : kEnemyNames)
    if (e.name == name) return e.scheduleType;
  return -1;
}

}  // namespace gen::maps
