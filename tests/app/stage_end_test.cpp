// The scenes after a stage: tally bonuses, the extend, banking gold, the
// continue rules; run headless inside the test process.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/stage_end/stage_end.h"
#include "assets/bitmap_font.h"
#include "combat/player_view.h"
#include "combat/scoring.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "records/owned_items.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(StageEnd, BonusesScaleByDifficulty) {
  struct Case {
    int difficulty, scoreRate;
    int hp, magic, noMagic;
  } cases[] = {
      {0, 70, 21000, 7000, 350000},
      {1, 0, 30000, 10000, 500000},
      {2, 0, 45000, 15000, 750000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(difficultyFactor(3 * 10000, c.difficulty, c.scoreRate), c.hp);
    EXPECT_EQ(difficultyFactor(2 * 5000, c.difficulty, c.scoreRate), c.magic);
    EXPECT_EQ(difficultyFactor(500000, c.difficulty, c.scoreRate), c.noMagic);
  }
}

TEST(StageEnd, TallyPointsExtendAtMostOnceAndFillTheClearColumn) {
  run = RunState{};
  difficulty = 1;
  stageCount = 2;
  player.lives[0] = 3;
  run.extendInterval = 1000000;
  run.extendAccumulator = 990000;
  addScore(10000, kScoreClear);  // reaching the interval exactly is not passing it
  EXPECT_EQ(player.lives[0], 3);
  addScore(1, kScoreClear);
  EXPECT_EQ(player.lives[0], 4);
  EXPECT_EQ(run.extendAccumulator, 1);
  addScore(2500000, kScoreClear);  // one life per addition, however large
  EXPECT_EQ(player.lives[0], 5);
  EXPECT_EQ(run.stageBreakdown[2][kScoreClear], 2510001);
  EXPECT_EQ(run.score, 2510001);
  EXPECT_EQ(run.bonusHistory[2], 2500000);
  EXPECT_EQ(run.bonusHistoryIndex, 3);
}

TEST(StageEnd, BankedGoldAndAverageFrameRate) {
  EXPECT_EQ(bankedGold(0, 12345), 123);
  EXPECT_EQ(bankedGold(20, 100000), 1200);
  EXPECT_EQ(averageFrameRate(3600, 60000), 60);
  EXPECT_EQ(averageFrameRate(100, 999), 60);  // under a second: no division by zero
}

// The summary's blocks: the stages the score was made in, from the run's
// start or its last continue to the last stage played.
TEST(StageEnd, TheSummaryShowsTheStagesPlayed) {
  struct Case {
    const char* what;
    int32_t firstStageCount, stageCount;
    bool lastStageFinished;
    int first, last;
  } cases[] = {
      {"all clear: the count stands past the last stage", 1, 3, true, 1, 2},
      {"game over in stage 2", 1, 2, false, 1, 2},
      {"game over in stage 1", 1, 1, false, 1, 1},
      {"score attack cleared", 1, 2, true, 1, 1},
      {"continued in stage 2, then all clear", 2, 3, true, 2, 2},
      {"stage select from stage 4, game over in stage 5", 4, 5, false, 4, 5},
      {"beyond six stages", 1, 9, false, 1, 6},
  };
  for (const Case& c : cases) {
    const SummaryStages s = summaryStages(c.firstStageCount, c.stageCount, c.lastStageFinished);
    EXPECT_EQ(s.first, c.first) << c.what;
    EXPECT_EQ(s.last, c.last) << c.what;
  }
}

// Starts the host headless on a private game folder with an input script.
class SceneTest : public ::testing::Test {
 protected:
  void start(const std::string& name, const std::string& script, std::vector<std::pair<int, std::string>> shots = {}) {
    folder = std::make_unique<harness::GameFolder>(name);
    const auto input = folder->root / "input.txt";
    std::ofstream(input) << script;
    plat::Options o;
    o.headless = true;
    o.root = folder->root.string();
    o.inputFile = input.string();
    o.shots = std::move(shots);
    ASSERT_EQ(plat::start(o), 0);
    started = true;
    setDefaultKeyConfig(keyConfig);
  }
  void stop() {
    if (started) plat::shutdown();
    started = false;
  }
  void TearDown() override { stop(); }
  // A fresh normal run on Normal that has just cleared its first stage with
  // three lives and two magic.
  static void firstStageCleared() {
    run = RunState{};
    std::memcpy(stageOrderTable, kStageOrder, sizeof stageOrderTable);
    stageOrderRow = 0;
    stageCount = 1;
    difficulty = 1;
    player.lives[0] = 3;
    run.magic = 2;
  }
  std::unique_ptr<harness::GameFolder> folder;
  bool started = false;
};

TEST_F(SceneTest, TallyIgnoresDecideForItsFirstFrames) {
  start("tally", "0 16\n");  // decide held from the first frame
  firstStageCleared();
  const int before = plat::framesPresented();
  runStageClearTally();
  EXPECT_EQ(plat::framesPresented() - before, 60);
  EXPECT_EQ(run.score, 540000);
  EXPECT_EQ(stageCount, 2);
  EXPECT_EQ(stageId, 2);
  EXPECT_EQ(runOver, 0);
}

TEST_F(SceneTest, ScoreAttackContinueBanksGoldAndEndsWithoutPrompt) {
  start("scoreattack", "0 0\n");
  run = RunState{};
  money = 100;
  stageOrderRow = 3;
  run.stageGold = 50000;
  run.goldBonus = 100;
  runOver = 0;
  const int before = plat::framesPresented();
  runContinueScene();
  EXPECT_EQ(runOver, 1);
  EXPECT_EQ(money, 100 + 1000);
  EXPECT_EQ(plat::framesPresented(), before);  // no prompt was shown
}

TEST_F(SceneTest, ContinueRestartsTheStageWithScoreZeroAndNoReplay) {
  start("continue", "0 0\n10 16\n");
  run = RunState{};
  stageOrderRow = 0;
  stageId = 2;
  difficulty = 1;
  run.magicCap = 5;
  run.score = 123456;
  run.continuesLeft = 3;
  runOver = 0;
  runContinueScene();
  EXPECT_EQ(runOver, 0);
  EXPECT_EQ(run.score, 0);
  EXPECT_EQ(run.continuesLeft, 2);
  EXPECT_EQ(run.noReplaySave, 1);
  EXPECT_EQ(player.lives[0], 3);
  EXPECT_EQ(run.magic, 3);
  EXPECT_EQ(stageId, 2);
}

// The tally's HP line shows the lives its bonus was made of. Three lives and
// two magic, once with the run just short of an extend (the bonuses grant a
// life) and once far from one: the lives go to 4 and stay 3, and the HP line
// reads the same in both pictures.
TEST_F(SceneTest, TheTallyShowsTheLivesItsBonusWasMadeOf) {
  struct Case {
    const char* name;
    int32_t accumulator;
    int livesAfter;
  } cases[] = {{"extend", 990000, 4}, {"no-extend", 0, 3}};
  std::vector<std::string> hpLines;
  for (const Case& c : cases) {
    const auto picture = fs::path(::testing::TempDir()) / (std::string("tally-hp-") + c.name + ".bmp");
    start(std::string("tally-hp-") + c.name, "0 0\n", {{5, picture.string()}});
    loadBitmapFonts();
    firstStageCleared();
    run.stageMagicCount = 1;  // no no-magic bonus
    run.extendAccumulator = c.accumulator;
    runStageClearTally();
    stop();
    EXPECT_EQ(player.lives[0], c.livesAfter) << c.name;
    // "HP   %3d *10000 =%6d" in the 16-pixel font at (134, 84).
    hpLines.push_back(harness::bmpRegion(picture, 134, 84, 520, 100));
    ASSERT_FALSE(hpLines.back().empty()) << c.name;
    EXPECT_NE(hpLines.back().find_first_not_of(hpLines.back()[0]), std::string::npos) << "a line is drawn";
  }
  EXPECT_EQ(hpLines[0], hpLines[1]);
}

}  // namespace
