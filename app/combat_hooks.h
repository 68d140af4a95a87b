// Start-up: sets the enemy code's hooks to the player and effect routines.
#pragma once

void installCombatHooks();
