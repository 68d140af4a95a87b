// The ground turret (enemy type 11): rides the ground and fires a stretching
// line of aimed bullets, but holds fire while the ship is close.
#pragma once

#include "assets/tables/enemy_types.h"

constexpr int kGroundTurretType = enemyType::turret;
constexpr int kTurretHoldRadius = 128;  // pixels: no shots at a ship this close

void registerGroundTurret();
