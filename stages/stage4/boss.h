// The stage-4 boss (type 270), the storm bastion: a fortress hull that is
// taken apart in two halves. Its outer works come first: a heavy shield
// plate below it (271), two turrets on rails (272, each with a barrel 274
// and its muzzle 275) and a ring of eight pods that orbit it (273). When the
// turrets fall it throws off what is left of them, withdraws above the
// screen and comes back down unfolding its inner works one by one: the
// reactor core (284, with its spinning ring 285 and the mines 286 it lays),
// a gantry arm under the hull (281, with a missile pod 282 and a gun 283)
// and a spire on its shoulder (279, with its gun 280). The spire's fall
// opens the hull. When the hull falls it leaves its second form, the spire
// (276), hung on a wing (277) with a tail fin (278) below.
#pragma once

#include "assets/tables/enemy_types.h"

namespace stage4Part {
constexpr int body = enemyType::boss4, shield = enemyType::boss4Shield, turret = enemyType::boss4Turret,
              pod = enemyType::boss4Pod, barrel = enemyType::boss4Barrel, muzzle = enemyType::boss4BarrelTip,
              secondForm = enemyType::boss4SecondForm, wing = enemyType::boss4SecondWing,
              fin = enemyType::boss4SecondFin, spire = enemyType::boss4Tower, spireGun = enemyType::boss4TowerGun,
              gantry = enemyType::boss4Arm, missilePod = enemyType::boss4ArmPod, gantryGun = enemyType::boss4ArmGun,
              core = enemyType::boss4Core, coreRing = enemyType::boss4CoreRing, mine = enemyType::boss4CoreMine;
}

// The body's part list: the outer works from set-up, the inner works from
// the end of the turret phase.
namespace stage4Slot {
constexpr int shield = 0, leftTurret = 1, rightTurret = 2, firstPod = 3, pods = 8, spire = 11, gantry = 12, core = 13;
}

// The body's phases.
namespace stage4Phase {
constexpr int entry = 0, arrival = 1, closeIn = 2, shielded = 3, turrets = 4, withdraw = 5, coreDown = 6,
              gantryDown = 7, spireUp = 8, returns = 9, innerWorks = 10, lastStand = 11;
}

// The phase in which each inner part is unfolded and ready: the body waits
// for it.
namespace stage4Ready {
constexpr int core = 4, gantry = 5, spire = 5;
}

// The second form's phases.
namespace stage4FormPhase {
constexpr int rise = 0, finFights = 1, wingFights = 2, lastStand = 3;
}

// Where the boss may ease to: `wantedX` held inside the view of a ship at
// `shipX` for a machine of the hull's reach.
int stage4BossTargetX(int wantedX, int shipX);

// The parts' own registration (boss_outer.cpp, boss_inner.cpp,
// boss_second_form.cpp).
void registerBossStage4Outer();
void registerBossStage4Inner();
void registerBossStage4SecondForm();
