// Drawing of the enemy pool, in the three passes the playfield interleaves
// with its map layers.
#pragma once

enum class EnemyPass {
  Ground,  // draw layer 1, then layers 2 and 3 (under map layer 2)
  Air,     // draw layer 4 (over the map)
  Gauges,  // score and life gauges of recently hit enemies
};

void drawEnemyPasses(EnemyPass pass);

// Whether an enemy is drawn tinted red this frame (the frame of a hit and
// the next) and whether its gauge shows (for about half a second after a hit,
// on shootable active enemies with more than 10 hit points).
bool enemyFlashesRed(int slot);
bool enemyShowsGauge(int slot);

// The gauge bar's colour for d = hp * 256 / maxHp: green when full, red when
// low, each channel clamped to 0..255.
struct GaugeColour {
  int r, g, b;
};
GaugeColour enemyGaugeColour(int d);
