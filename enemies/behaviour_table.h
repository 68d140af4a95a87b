// Behaviours by enemy type. Each enemy family registers its functions from its
// own file (see behaviour_families.cpp), so adding a type never touches the
// enemy loop.
#pragma once

constexpr int kEnemyTypes = 488;  // behaviour types 0..487

// One frame of an enemy in `slot` (never a free one); `player` is the ship's slot in the player
// pool (behaviours aim at it).
using Behaviour = void (*)(int slot, int player);
// Set-up of a child made by spawnChild: `slot` is already reset; the function
// places it, links it to `parent` (parent, partList[index], groupId) and sets
// hit points, size, image and score.
using ChildSetup = void (*)(int slot, int parent, int index);

// Registering a type outside 0..487 is ignored; a later registration replaces
// an earlier one.
void registerBehaviour(int type, Behaviour fn);
void registerChildSetup(int type, ChildSetup fn);

// The function for a type, or nullptr (out of range or none registered).
Behaviour behaviourFor(int type);
ChildSetup childSetupFor(int type);

// Registers every family's behaviours (idempotent; run on first lookup).
void registerAllBehaviours();
