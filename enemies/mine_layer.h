// The mine layer: it drops in over the ship's column, scatters mines that
// shots can bring down, then climbs away throwing rings.
#pragma once

void registerMineLayer();
