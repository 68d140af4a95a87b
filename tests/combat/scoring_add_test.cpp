#include "combat/scoring.h"

#include "combat/scoring_hooks.h"
#include "tests/combat/bullets_fixture.h"

namespace {

using AddScore = CombatState;

TEST(ScoreFactor, EachDifficultyScalesByItsRate) {
  struct Case {
    int difficulty, rate, points, expected;
  } const cases[] = {
      {0, 50, 1000, 500},  {0, 100, 999, 999}, {0, 1, 1099, 10},  // Easy: the equipment rate, truncated
      {1, 50, 1234, 1234},                                        // Normal ignores the rate
      {2, 50, 1000, 1500}, {2, 0, 3, 4},                          // Hard: half again
      {7, 50, 1000, 1000}, {-1, 50, 77, 77},                      // unknown values leave it
      {2, 0, -3, -4},                                             // truncation toward zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(difficultyFactor(c.points, c.difficulty, c.rate), c.expected)
        << "difficulty " << c.difficulty << " rate " << c.rate << " points " << c.points;
}

TEST_F(AddScore, FillsTheStageRowAndStageGoldByCategory) {
  struct Case {
    ScoreCategory category;
    int gold;
  } const cases[] = {
      {kScoreHit, 0}, {kScoreGold, 4500}, {kScoreEnemy, 4}, {kScoreMedal, 4500}, {kScoreMagic, 4500}, {kScoreClear, 0},
  };
  difficulty = 2;
  stageCount = 3;
  for (const Case& c : cases) {
    run = RunState{};
    run.extendInterval = 1000000;
    addScore(3000, c.category);
    EXPECT_EQ(run.score, 4500);
    EXPECT_EQ(run.stageBreakdown[3][c.category], 4500);
    EXPECT_EQ(run.stageBreakdown[0][c.category], 0);
    EXPECT_EQ(run.stageGold, c.gold) << "category " << c.category;
  }
}

TEST_F(AddScore, PointsRingWrapsAfter32) {
  for (int i = 1; i <= 33; ++i) addScore(i, kScoreHit);
  EXPECT_EQ(run.bonusHistory[0], 33);
  EXPECT_EQ(run.bonusHistory[1], 2);
  EXPECT_EQ(run.bonusHistoryIndex, 1);
}

TEST_F(AddScore, ExtendOnlyPastTheIntervalAndOncePerCall) {
  run.extendAccumulator = 999900;
  addScore(100, kScoreHit);  // exactly at the interval: not yet
  EXPECT_EQ(player.lives[0], 3);
  addScore(1, kScoreHit);
  EXPECT_EQ(player.lives[0], 4);
  EXPECT_EQ(run.extendAccumulator, 1);

  addScore(3000000, kScoreClear);  // three intervals at once still give one life
  EXPECT_EQ(player.lives[0], 5);
  EXPECT_EQ(run.extendAccumulator, 2000001);
  addScore(0, kScoreHit);  // the rest comes with the next call
  EXPECT_EQ(player.lives[0], 6);
}

TEST_F(AddScore, CancelChainEndsWhenItsTimerRunsOut) {
  run.cancelCombo = 9;
  run.cancelTimer = 2;
  updateCancelTimer();
  EXPECT_EQ(run.cancelCombo, 9);
  updateCancelTimer();
  EXPECT_EQ(run.cancelTimer, 0);
  EXPECT_EQ(run.cancelCombo, 0);
  run.cancelCombo = 4;
  updateCancelTimer();  // an idle timer leaves a fresh combo alone
  EXPECT_EQ(run.cancelCombo, 4);
}

}  // namespace
