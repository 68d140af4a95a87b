// The road convoy (a column of five gun cars that follows the road of the
// camera's map layer), the emplacement (the same gun car standing still) and
// the gun both carry.
#pragma once

// The map cell a vehicle at (x, y) position units stands on, in the camera's
// map layer; true when that cell has road (a tile). Cells outside the map
// count as road: a vehicle there drives straight on until it leaves.
bool roadAt(int x, int y);

void registerRoadConvoy();
