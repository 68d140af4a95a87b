// The stage-2 boss (type 232), the last enemy of a normal run: a walking
// fortress. Its body carries two arms (233) with a swinging gun (235) and
// four small guns (240) each, a core cover (234) with two swaying arms (238)
// and their guns (239), and a leg frame (241) on which it walks with four
// two-segment legs (thighs 236, shins and feet 237) that shake the ground at
// every landing. When the body falls it leaves its second form (242), a
// lower body (243) with its own gun (244).
#pragma once

#include "assets/tables/enemy_types.h"

namespace stage2Part {
constexpr int body = enemyType::boss2, arm = enemyType::boss2Arm, coreCover = enemyType::boss2CoreCover,
              armGun = enemyType::boss2ArmJoint, thigh = enemyType::boss2Thigh, shin = enemyType::boss2Shin,
              coverArm = enemyType::boss2CoverArm, coverGun = enemyType::boss2ArmGun,
              smallGun = enemyType::boss2SmallGun, legFrame = enemyType::boss2LegFrame,
              secondForm = enemyType::boss2SecondForm, lowerBody = enemyType::boss2SecondGun,
              lowerGun = enemyType::boss2SecondCore, wreck = enemyType::carrierWreck;
}

// The body's part list.
namespace stage2Slot {
constexpr int leftArm = 0, rightArm = 1, coreCover = 2, legFrame = 3;
}

// The body's phases: it waits off the top while the banners run, closes in
// on the ship in two steps, then fights.
namespace stage2Phase {
constexpr int entry = 0, approach = 1, closeIn = 2, fight = 3;
}

// The second form's phases: it rises, its lower body fights, then the form
// itself fights.
namespace stage2FormPhase {
constexpr int rise = 0, lowerBodyFights = 1, lastStand = 2;
}

// The thigh angle of a two-segment leg (thigh and shin each about 90
// pixels) from the hip (hx, hy) to the foot (fx, fy), position units; bend
// +1 or -1 picks the side the knee points to. A foot out of reach gives
// the straight line to it.
int kneeAngle(int hx, int hy, int fx, int fy, int bend);

// Keeps the walker's body where a player sees all of it (the view pans with
// the ship): the x the body may ease toward for a wanted x.
int stage2BossTargetX(int wantedX, int shipX);

// The parts' own registration (boss_arms.cpp, boss_legs.cpp,
// boss_second_form.cpp).
void registerBossStage2Arms();
void registerBossStage2Legs();
void registerBossStage2SecondForm();
