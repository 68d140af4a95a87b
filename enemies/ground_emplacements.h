// Ground enemies of the catalogue: emplacements, vehicles and fortresses
// (types 8, 10, 12, 13, 18, 24, 25) and, with the same programme, the
// armoured carriers and the hangar. They ride the map, aim bursts at the
// ship (holding fire when it is close), lose their armour with their parts
// and burn as wrecks until they scroll away.
#pragma once

#include "enemies/programme.h"

// The programme of a ground enemy of the catalogue (registered for every
// ground type).
extern const Programme kGroundEnemy;

void registerGroundEmplacements();
