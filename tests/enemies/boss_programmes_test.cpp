// The plain programme of the boss of stage 3: it takes the screen,
// becomes shootable after its entry, and the stage ends with the explosion
// of its last form.
#include <gtest/gtest.h>

#include "app/scene_flow.h"
#include "enemies/bosses/boss_framework.h"
#include "tests/enemies/catalogue_fixture.h"

namespace {

const EnemyView& e = enemies;

using BossProgrammes = CatalogueState;

constexpr int kSlot = 128;

// What a shot's kill does to an enemy.
void kill(int slot) {
  e.state[slot] = 3;
  e.deathTimer[slot] = 0;
  e.timer[slot] = 0;
}

int findType(int type) {
  for (int s = 0; s < enemyPool.slotsInUse(); ++s)
    if (e.state[s] != 0 && e.type[s] == type) return s;
  return -1;
}

TEST_F(BossProgrammes, EachTakesTheScreenAndItsLastFormEndsTheStage) {
  struct Case {
    int type;
    int stageStateAfterEntry;
    int secondForm;  // 0 for none
  } const cases[] = {{250, 2, 261}};
  for (const Case& c : cases) {
    SetUp();
    stageState = 0;
    enter(kSlot, c.type, 0, 0);
    step();
    EXPECT_EQ(e.hp[kSlot], bossRosterFor(c.type)->hp) << c.type;
    step(241);
    EXPECT_EQ(e.phase[kSlot], 1) << c.type;
    EXPECT_EQ(e.hitClass[kSlot], 10) << c.type << " shootable after its entry";
    EXPECT_EQ(stageState, c.stageStateAfterEntry) << c.type;
    step(600);
    EXPECT_GT(liveBullets(), 0) << c.type << " attacks";

    kill(kSlot);
    int last = kSlot;
    if (c.secondForm != 0) {
      step();
      last = findType(c.secondForm);
      ASSERT_GE(last, 0) << c.type << " leaves its second form";
      EXPECT_EQ(e.groupId[last], e.groupId[kSlot]);
      step(200);
      EXPECT_EQ(e.state[kSlot], 0) << c.type << " the body is gone";
      EXPECT_EQ(e.hitClass[last], 10) << c.secondForm;
      EXPECT_NE(stageState, kStageFinished);
      kill(last);
    }
    step(480);
    EXPECT_NE(stageState, kStageFinished) << c.type;
    step();
    EXPECT_EQ(stageState, kStageFinished) << c.type;
    EXPECT_EQ(e.state[last], 0);
  }
}

}  // namespace
