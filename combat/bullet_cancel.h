// Bullet cancels: enemy bullets near a kill (and near other vanishing bullets)
// turn into gold coins, in chains that raise each coin's value.
#pragma once

// Cancels every waiting or flying enemy bullet within `radius` pixels of
// (x, y) (position units) and makes a coin for each. Does nothing on Hard.
void cancelBullets(int x, int y, int radius);

// The bullet in `slot` starts its vanishing animation (no coin).
void vanishBullet(int slot);
