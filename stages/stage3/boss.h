// The stage-3 boss (type 250), "the twin halberd": a long armoured hull
// that fights first with two shoulder shells (251), each with a turret
// (252) and the spark that circles it (255), and an eye in its prow (253)
// behind a lens gun (254). When the eye falls the shells go and the
// halberd arms itself: two blades (256) with a gun at each tip (257) and
// two fins (259) with a sprinkler gun each (260) fly out and dock on its
// flanks. Its fall leaves its heart (261) hanging on an arm (262) that
// carries a gun (263).
#pragma once

#include "assets/tables/enemy_types.h"

namespace stage3Part {
constexpr int body = enemyType::boss3, shell = enemyType::boss3Shell, shellGun = enemyType::boss3ShellGun,
              spark = enemyType::boss3Spark, eye = enemyType::boss3Eye, lens = enemyType::boss3EyeGun,
              blade = enemyType::boss3Wing, bladeGun = enemyType::boss3WingGun, fin = enemyType::boss3Fin,
              finGun = enemyType::boss3FinGun, heart = enemyType::boss3SecondForm, arm = enemyType::boss3SecondArm,
              armGun = enemyType::boss3SecondGun, wreck = enemyType::hulk;
}

// The body's part list: the shells and the eye from the start, the blades
// and fins once the eye has fallen.
namespace stage3Slot {
constexpr int leftShell = 0, rightShell = 1, eye = 2, leftBlade = 3, rightBlade = 4, leftFin = 5, rightFin = 6;
}

// The body's phases: it waits off the top while the banners run, closes in
// in two steps, fights with its shells and eye, arms itself, then fights
// with its blades and fins.
namespace stage3Phase {
constexpr int entry = 0, approach = 1, closeIn = 2, shells = 3, arming = 4, blades = 5;
}

// The heart's phases: it rises and grows, its arm's gun fights, the arm
// itself fights, then the heart.
namespace stage3HeartPhase {
constexpr int rise = 0, armGunFights = 1, armFights = 2, lastStand = 3;
}

// The phases of a blade or fin: it waits, flies out, docks, then stays.
namespace stage3DockPhase {
constexpr int wait = 0, flyOut = 1, docking = 2, docked = 3;
}

// Where a blade or fin docks on the body, pixels from its centre (x for the
// right one; the left one mirrors it) while the body faces down.
inline constexpr int kBladeDockX = 80, kBladeDockY = -16;
inline constexpr int kFinDockX = 60, kFinDockY = 72;

// The parts' own registration (boss_shells.cpp, boss_blades.cpp,
// boss_heart.cpp).
void registerBossStage3Shells();
void registerBossStage3Blades();
void registerBossStage3Heart();

// Helpers the body and its parts share.
namespace stage3 {

// Places a part on its carrier, turned with it: `side` pixels to the right
// of the carrier's centre and `ahead` pixels forward along its heading
// (down, when the carrier faces down); the part takes the carrier's
// heading.
void placeOnCarrier(int slot, int carrier, int side, int ahead);

// Every gun of the boss holds its fire while the ship is within 64 pixels
// of it.
bool shipOver(int slot, int ship);

}  // namespace stage3
