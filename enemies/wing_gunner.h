// The wing gunner: a fighter that shadows the ship from one flank firing
// fans from both wings, then dives past it throwing rings.
#pragma once

void registerWingGunner();
