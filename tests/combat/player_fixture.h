// A stage-start ship driven frame by frame through the replay log, so each
// test chooses the input word of every frame.
#pragma once

#include <gtest/gtest.h>

#include "app/play_loop.h"
#include "app/scene_flow.h"
#include "combat/player.h"
#include "combat/player_shots.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/run_state.h"

class ShipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    setPoolCapacities();
    for (ObjectPool* p : {&playerPool, &shotPool, &enemyPool, &bulletPool, &itemPool, &particlePool}) clearPool(*p);
    run = RunState{};
    difficulty = 1;
    stageState = kStageRunning;
    stageId = 1;
    stageOver = 0;
    debugState.noMiss = debugState.noHit = 0;
    fieldMinX = -320, fieldMaxX = 320, fieldMinY = 0, fieldMaxY = 480;
    player.characterType[0] = 0;
    player.moveSpeed[0] = 4000;
    player.slowSpeed[0] = 2000;
    player.lives[0] = 3;
    run.magicCap = 5;
    resetPlayerForStage();
    replayPlayback = 1;
    runFrame = 32;
  }
  void TearDown() override { replayPlayback = 0; }

  // One play frame with `word` as the player's input.
  void frame(int word) {
    runFrame += 1;
    inputLog[runFrame] = static_cast<uint8_t>(word);
    updatePlayer();
  }

  static int flyingShots(int behaviour) {
    int n = 0;
    for (int i = 0; i < kShotCapacity; ++i) n += shots.state[i] == 1 && shots.type[i] == behaviour;
    return n;
  }
};
