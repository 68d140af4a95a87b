// Slot operations of the enemy pool: finding a free slot, copying an enemy,
// attaching and spawning parts, and killing or freeing a group.
#pragma once

// Whether `slot` is one the enemy loop visits (below the capacity). A search
// that found nothing returns the capacity, so operations on it create nothing.
bool isEnemySlot(int slot);

// First free enemy slot at or after `from`; the capacity when none is free.
int findFreeEnemy(int from);
// Makes newSlot an active copy of source, with start delay k * spacing.
void cloneEnemy(int newSlot, int source, int k, int spacing);
// Attaches `slot` as part `index` of `parent`, anchored at (ax, ay).
void attachPart(int index, int slot, int parent, int ax, int ay, int type, int hp, int imageRow);
// Creates a child enemy of `type` for `parent` in a free slot searched from
// parent + offset in `direction` (+1 or -1). Returns the slot, or -1 when the
// downward search ran out (the parent's `started` is then 999).
int spawnChild(int direction, int parent, int type, int index, int offset);
// A new child at its parent's position, linked both ways: its parent,
// the parent's part list at `index` (when 0..31) and the parent's group.
void linkChild(int slot, int parent, int index);
// Every active member of this enemy's group starts dying.
void killGroup(int slot);
// Every member of this enemy's group (itself included) is freed.
void freeGroup(int slot);
