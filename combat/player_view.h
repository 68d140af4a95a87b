// The player pool's fields by name: slot 0 is the ship, slots 1..4 the options.
#pragma once

#include "world/object_pool.h"

namespace playerField {
// Indices are shared. Slot 19 is the hold counter on the ship and the option number on options.
// moveSpeed and speed both name index 85.
constexpr int holdCount = 19, optionNo = 19, noFire = 20, slowSpeed = 26, magicTimer = 27, lives = 28;
constexpr int characterType = 36, lastDirX = 47, moveSpeed = 85, speed = 85, magicActive = 91;
}  // namespace playerField

// Named columns of the player pool; each is indexed by slot, 0 for the ship and 1..4 for the
// options.
struct PlayerView : PoolView {
  PoolField dirX, dirY, anchorX, anchorY, holdCount, optionNo, noFire, slowSpeed, magicTimer, lives, characterType,
      lastDirX, moveSpeed, speed, magicActive;

  constexpr explicit PlayerView(ObjectPool& p)
      : PoolView(p), dirX(p.field[field::dirX]), dirY(p.field[field::dirY]), anchorX(p.field[field::anchorX]),
        anchorY(p.field[field::anchorY]), holdCount(p.field[playerField::holdCount]),
        optionNo(p.field[playerField::optionNo]), noFire(p.field[playerField::noFire]),
        slowSpeed(p.field[playerField::slowSpeed]), magicTimer(p.field[playerField::magicTimer]),
        lives(p.field[playerField::lives]), characterType(p.field[playerField::characterType]),
        lastDirX(p.field[playerField::lastDirX]), moveSpeed(p.field[playerField::moveSpeed]),
        speed(p.field[playerField::speed]), magicActive(p.field[playerField::magicActive]) {}
};

// The one view through which all player code reads and writes the player pool.
inline constexpr PlayerView player{playerPool};
