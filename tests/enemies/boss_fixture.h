// The enemy catalogue's quiet play state with a boss in slot 128 over a map
// without walls, and the helpers the boss tests share: its parts, a shot's
// kill, the search for a type and the wait for a phase.
#pragma once

#include <gtest/gtest.h>

#include "tests/enemies/catalogue_fixture.h"
#include "world/game_state.h"
#include "world/map_file.h"
#include "world/stage_map.h"

class BossFixture : public CatalogueState {
 protected:
  static constexpr int kSlot = 128;

  // The boss of `type` entered at the top left, `setUpFrames` frames run so
  // that the body, its parts and theirs are set up.
  static void enterBoss(int type, int setUpFrames = 3) {
    decodeStageMap({}, stageMap);  // no walls
    stageState = kStageRunning;
    enter(kSlot, type, 0, 0);
    step(setUpFrames);
  }

  static int part(int owner, int index) { return enemies.partList(owner, index); }

  // What a shot's kill does to an enemy.
  static void kill(int slot) {
    enemies.state[slot] = 3;
    enemies.deathTimer[slot] = 0;
    enemies.timer[slot] = 0;
  }
  // The first enemy of `type` in any state, or -1.
  static int findType(int type) {
    for (int s = 0; s < enemyPool.slotsInUse(); ++s)
      if (enemies.state[s] != 0 && enemies.type[s] == type) return s;
    return -1;
  }
  static int countType(int type, int state) {
    int n = 0;
    for (int s = 0; s < enemyPool.slotsInUse(); ++s) n += enemies.state[s] == state && enemies.type[s] == type;
    return n;
  }
  // Steps until `slot` reaches `phase` (at most `limit` frames); the frames it took.
  static int stepUntilPhase(int slot, int phase, int limit) {
    int f = 0;
    for (; f < limit && enemies.phase[slot] != phase; ++f) step();
    return f;
  }

  // A last form that has just come out keeps its hit points through its first second.
  static void expectHeldAtFull(int form) {
    const int hp = enemies.hp[form];
    enemies.hp[form] -= 100;
    step();
    EXPECT_EQ(enemies.hp[form], hp) << "held at full for its first second";
  }
  // Shot down, the last form explodes for 480 frames; the stage ends on the next.
  static void expectStageEndsAfterItsFall(int form) {
    kill(form);
    step(480);
    EXPECT_NE(stageState, kStageFinished) << "still exploding";
    step();
    EXPECT_EQ(stageState, kStageFinished);
  }
};
