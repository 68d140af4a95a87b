// Connects the enemy code to the player and effect code it calls back.
#include "app/combat_hooks.h"

#include "combat/particles.h"
#include "combat/player.h"
#include "combat/screen_shake.h"
#include "enemies/enemy_hooks.h"

void installCombatHooks() {
  enemyHooks::playerHit = playerHit;
  enemyHooks::spawnBurst = spawnBurst;
  enemyHooks::shakeOffsets = [](int32_t& sx, int32_t& sy) {
    sx = shakeX;
    sy = shakeY;
  };
}
