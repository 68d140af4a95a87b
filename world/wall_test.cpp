/*
 * Looks up the map cell under a point in the scroll layer one above the camera layer.
 */
#include "world/wall_test.h"

#include "world/playfield.h"
#include "world/scroll_layers.h"
#include "world/stage_map.h"

bool isWall(int x, int y) {
  const int layer = cameraLayer + 1;
  if (layer < 0 || layer >= kScrollLayers) return false;
  // Adding 0x8000 before dividing by the 0x10000 cell size rounds to the nearest cell: 0x18000
  // becomes column 2.
  const int column = (((mapViewColumns - 1) / 2) * 0x10000 - scrollLayers.x[layer] + x + 0x8000) / 0x10000;
  const int row = (y - scrollLayers.y[layer] + 0x8000) / 0x10000;
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return false;
  return stageMap.cell[column][row][layer] != kMapEmpty;
}
