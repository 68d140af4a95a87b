// The stage-1 boss (type 200) and its parts 201..212: a hull with a
// shielded core (202 with its turret 203, guns 204 and 205), a flying
// weapon pod (206) that later docks and spreads two clawed arms (207, 208)
// and two rods (209, 210), the hull's lower plate (201 with 211), and the
// wreck it leaves (212).
#pragma once

#include "assets/tables/enemy_types.h"

constexpr int kStage1BossType = enemyType::boss1;

namespace stage1Part {
constexpr int plate = enemyType::boss1Plate, core = enemyType::boss1Core, turret = enemyType::boss1Turret,
              sideGun = enemyType::boss1SideGun, turretGun = enemyType::boss1TurretGun, pod = enemyType::boss1Pod,
              arm = enemyType::boss1Arm, claw = enemyType::boss1Claw, rodArm = enemyType::boss1RodArm,
              rod = enemyType::boss1Rod, plateCap = enemyType::boss1PlateCap, wreck = enemyType::aircraftWreck;
}

// The boss's part list: the plate, the core, the pod.
namespace stage1Slot {
constexpr int plate = 0, core = 1, pod = 2;
}

// The boss's phases, by what ends them.
namespace stage1Phase {
constexpr int entry = 0, coreShielded = 1, podAttack = 2, podDocking = 3, turretExposed = 4, coreExposed = 5,
              lastStand = 6;
}

// The parts' own registration (boss_hull.cpp, boss_pod.cpp).
void registerBossStage1Hull();
void registerBossStage1Pod();
