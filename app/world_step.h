// One world step of a stage and its frame draw. The updates run in a fixed
// order that replays depend on.
#pragma once

// The player, enemies, shots, bullets, particles, items, bookkeeping, scroll
// layers and screen effects, in that order.
void runWorldUpdates();
// One world step of the play loop: the graze gauge, runFrame, the updates,
// the music kept playing, the stage's end and the fast-forward phase.
void worldStep();

// The frame draw of a stage: playfield, objects, side panels and HUD.
void drawFrame();
