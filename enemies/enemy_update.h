// The enemy pool's frame: the schedule step, every slot's behaviour and the
// contact test with the ship.
#pragma once

// Once per play frame, after the player update. `player` is the ship's slot
// in the player pool.
void updateEnemies(int player);

// The schedule step alone: enters at most one due entry. Returns the slot
// it entered in, or -1.
int enterScheduledEnemy();
