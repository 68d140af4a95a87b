// The gunship: it sweeps in from beside the field, turns its two wing
// muzzles on the ship and sprays them, then swings back out.
#pragma once

void registerGunship();
