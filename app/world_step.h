// The updates of one world step, in the fixed order the play loop runs them.
// Replays depend on this order.
#pragma once

void updatePlayer();            // the ship and its options; reads or replays the input word
void updatePlayerShots();       // shots fly, hit and kill
void updateEnemyBullets();      // enemy-bullet flight
void updateParticles();         // particles and score pop-ups
void updateItems();             // items fall and are collected
void updateFrameBookkeeping();  // screen shake, camera and colour cycles
void updateScreenEffects();     // the 32 screen-effect records

// All of the above, then the enemies and the scroll layers in their places:
// player, enemies, shots, bullets, particles, items, bookkeeping, scroll
// layers, screen effects.
void runWorldUpdates();

// The frame draw of a stage: playfield, objects, side panels and HUD.
void drawFrame();
