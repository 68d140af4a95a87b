// The fortress: a ground stronghold that throws spirals, with a turret on
// each corner.
#pragma once

void registerFortress();
