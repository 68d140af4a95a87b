// The playfield: the three tile layers of the map with the enemy passes
// between them, drawn with the view's sideways pan.
#pragma once

#include <cstdint>

constexpr int kTileImages = 256;
// The stage's tile images (index = tile number); -1 where a tile has none.
extern int tileImages[kTileImages];

// Recomputes viewPanX and cameraOffsetX from the ship's x (position units).
void updateView(int32_t playerX);
// First step of the frame draw.
void drawPlayfield();
