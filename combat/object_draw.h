// Drawing of the pooled objects: every object is drawn rotated about its
// position in the playfield (with the view pan and the screen shake), with
// the image of its pool's table at (imageRow, frame).
#pragma once

#include "world/object_pool.h"

// Screen position of a pool position (position units).
int screenX(int x);
int screenY(int y);

// Items, player shots and enemy bullets: alpha blend by each object's alpha,
// additive when the slot's field 41 is set (additive player shots).
void drawPoolObjects(ObjectPool& pool);
// Particles except the score pop-ups (additive for variants other than 0).
void drawParticlesFirstPass();
// The score pop-ups, written in a bitmap font.
void drawParticlesSecondPass();
// The player's options (slots 1..127 in use), then the ship unless hidden.
void drawPlayerSlots(bool drawShip);
