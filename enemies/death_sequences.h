// The death sequences of enemies: called every frame while an enemy's
// `state` is 3, each counting `deathTimer` up from the kill.
#pragma once

// Air enemies: tumble and fall; small bursts every 8 frames until n, then
// (for n > 50) a big burst, and the slot is freed.
void fallDeath(int slot, int n);
// Large air enemies: an explosion at once, bursts every 6 frames after 18,
// freed (with its group id cleared) after n; a big burst when n >= 60.
void blowApartDeath(int slot, int n);
// Short ground wreck: rides the camera layer, fades for 30 frames.
void wreckDeath(int slot);
// Ground enemies: ride the camera layer burning until they leave the field
// below fieldMaxY + margin.
void groundWreckDeath(int slot, int margin, int n);
// As groundWreckDeath, but kills the enemy's group at once and frees it when
// leaving the field.
void groundWreckGroupDeath(int slot, int margin, int n);
// Parts of large enemies: kill the group, burst for 120 frames, then free
// the group.
void partExplosionDeath(int slot);

// An explosion of an enemy: spawnBurst's ring of `ringCount` pieces of
// particle `kind` and `looseCount` loose pieces at (x, y), radius factor
// `radius`; nothing while testSwitches.noEnemyBursts is on.
void enemyBurst(int x, int y, int ringCount, int kind, int looseCount, int radius);

// A small burst at a random point of the enemy's hit box (one in `chance`
// plays the second explosion sound).
void smallBurst(int slot, int chance);
// A big burst at the enemy's position followed by its death sound.
void bigBurst(int slot, int debris);
