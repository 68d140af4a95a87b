// Walls of the map: the top tile layer of the camera (map layer cameraLayer + 1
// scrolled by scroll layer cameraLayer + 1) blocks bullets and player shots.
#pragma once

// True when the point (position units) lies in a wall cell. Points outside
// the map are never walls (nothing outside the map is read).
bool isWall(int x, int y);
