// The lancer: a light fighter that drops in, turns its lance on the ship and
// fires long darts along it, then climbs away.
#pragma once

void registerLancer();
