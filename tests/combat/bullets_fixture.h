// A quiet play state for the bullet, item and scoring tests: empty pools, a
// Normal game, the ship at (0, 400) pixels.
#pragma once

#include <gtest/gtest.h>

#include "app/scene_flow.h"
#include "combat/enemy_bullets.h"
#include "combat/items.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"
#include "world/run_state.h"

// Positions are in 1/1024 pixel, so px(100) is 102400.
constexpr int px(int pixels) { return pixels * 1024; }

class CombatState : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trig tables and pool capacities are built before the pools are cleared, because
    // fireBullet reads the tables and slot counts.
    buildTrigTables();
    setPoolCapacities();
    for (ObjectPool* pool : {&bulletPool, &itemPool, &playerPool, &particlePool, &enemyPool, &scrollPool})
      clearPool(*pool);
    run = RunState{};
    run.extendInterval = 1000000;
    difficulty = 1;
    stageCount = 0;
    runFrame = 0;
    // The field bounds are in whole pixels, not px units: the field is x -320..320 and y 0..480.
    fieldMinX = -320;
    fieldMaxX = 320;
    fieldMinY = 0;
    fieldMaxY = 480;
    // A fixed seed makes any random choice the same on every run.
    game::srand(1);
    // Ship slot 0 is live at (0, 400) pixels with a 4-pixel half size, which graze and hit
    // distances are measured against.
    player.state[0] = 1;
    player.x[0] = 0;
    player.y[0] = px(400);
    player.halfWidth[0] = 4;
    player.halfHeight[0] = 4;
    player.lives[0] = 3;
    player.noFire[0] = 0;
  }

  static int liveBullets() {
    int n = 0;
    // Every non-free state counts, so waiting and vanishing bullets are included.
    for (int s = 0; s < kBulletCapacity; ++s) n += bullets.state[s] != bulletState::free;
    return n;
  }
  static int itemsOfKind(int kind) {
    int n = 0;
    // Only occupied slots (nonzero state) count, since a freed slot may still hold an old type.
    for (int s = 0; s < kItemCapacity; ++s) n += items.state[s] != 0 && items.type[s] == kind;
    return n;
  }
};
