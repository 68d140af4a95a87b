// The movement of the special enemy-bullet kinds: spinning sprites, bursts,
// boomerangs, sprinklers, forks, showers, snakes and weavers.
#pragma once

// The one-time set-up of kinds 22, 26 and 28 while the bullet waits.
void setUpBulletKind(int slot);

// One flying frame of the bullet's kind (kinds without one fly straight).
void stepBulletKind(int slot);
