// One world step of a stage and its frame draw. The updates run in a fixed
// order that replays depend on.
#pragma once

// The player, enemies, shots, bullets, particles, items, bookkeeping, scroll
// layers and screen effects, in that order.
void runWorldUpdates();

// The frame draw of a stage: playfield, objects, side panels and HUD.
void drawFrame();
