// The last boss (type 300): a small command core riding above a great hull
// (301), the main attacking part. At the fight's start the hull sends its
// carapace (302) down onto the screen, flanked by two wing cannons (303),
// each with a turning gun tip (304); they must be taken apart from the tips
// inwards before the carapace, then the hull, then the core itself can be
// hurt. The core's last programme launches swarms of drones (305).
#pragma once

#include "assets/tables/enemy_types.h"

namespace stage6Part {
constexpr int body = enemyType::boss6, hull = enemyType::boss6Body, carapace = enemyType::boss6Wing,
              wing = enemyType::boss6Gun, gunTip = enemyType::boss6GunTip, drone = enemyType::boss6Mine;
}

// The body's part list: the hull, and in the last programme the drones.
namespace stage6Slot {
constexpr int hull = 0, firstDrone = 0, drones = 5;
}
// The hull's part list.
namespace stage6HullSlot {
constexpr int carapace = 0, leftWing = 1, rightWing = 2;
}

namespace stage6Phase {
constexpr int entry = 0, dialogue = 1, carapaceFights = 2, hullFights = 3, coreOpen = 4, lastWords = 5,
              finalProgramme = 6;
}
namespace stage6HullPhase {
constexpr int settle = 0, covered = 1, streams = 2, spiral = 3;
}
namespace stage6CarapacePhase {
constexpr int docked = 0, descend = 1, guarded = 2, open = 3;
}

// The stored hit points of the last programme (kept in the body's spin).
int stage6StoredHp(int bodySlot);

// The parts' own registration (boss_hull.cpp, boss_guards.cpp).
void registerBossStage6Hull();
void registerBossStage6Guards();
