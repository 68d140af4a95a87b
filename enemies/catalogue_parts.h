// The parts of the catalogue's enemies: guns, pods, armour plates and hulls
// that hang on a root (or on another part) at a fixed offset, fire their own
// volleys once they can be shot, and die with whatever carries them.
#pragma once

// Creates the parts the catalogue lists for the enemy's type, part index i
// for the i-th, each searched upward from the enemy's slot.
void spawnParts(int slot);

// Whether any part the enemy created is still of its group and active.
bool anyPartAlive(int slot);

// Armour: an enemy that is untouchable (hitClass 1) while it has parts
// becomes `shootClass` once none of them is left.
void exposeWhenStripped(int slot, int shootClass);

void registerCatalogueParts();
