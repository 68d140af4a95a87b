// The ranking menu and a board's list driven frame by frame: which boards
// left and right reach, the list cursor's stops and auto-repeat, and the
// reset of the whole table.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "frontend/menu_ranking.h"
#include "records/key_config.h"
#include "records/ranking.h"
#include "tests/platform/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32;

class RankingMenus : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    // The generated pictures and texts; the save folder is the test's own.
    for (const char* folderName : {"up_data02", "lang"})
      fs::create_directory_symlink(fs::path(VELKARO_GAME_DIR) / folderName, fs::path(folder.path(folderName)));
    fs::create_directories(folder.path("save"));
    HeadlessTest::SetUp();
    setDefaultKeyConfig(keyConfig);
    rankTable = RankTable{};
  }
  void TearDown() override {
    rankTable = RankTable{};
    HeadlessTest::TearDown();
  }
  template <typename Scene>
  static void tap(Scene& scene, int bits) {
    scene.update(bits);
    scene.update(0);
  }
};

TEST_F(RankingMenus, TheMenuReachesOnlyEasyNormalAndHardAndWrapsItsRows) {
  menu_ranking menu;
  menu.set_up();
  menu.update(0);
  EXPECT_EQ(menu.menu_board, 1);
  const int boards[] = {2, 0, 1};
  for (int board : boards) {
    tap(menu, kRight);
    EXPECT_EQ(menu.menu_board, board);
  }
  tap(menu, kLeft);
  EXPECT_EQ(menu.menu_board, 0);
  tap(menu, kLeft);
  EXPECT_EQ(menu.menu_board, 2);
  tap(menu, kUp);
  EXPECT_EQ(menu.cursor, menu_ranking::kBack);
  tap(menu, kDown);
  EXPECT_EQ(menu.cursor, menu_ranking::kLocalRank);
  tap(menu, kCancel | 64);  // any bit of the cancel mask counts
  EXPECT_EQ(menu.done, 1);
}

// The reset asks first: "No" keeps every board and the file as they were,
// "Yes" empties every board and writes the file.
TEST_F(RankingMenus, ScoreResetEmptiesEveryBoardOnlyAfterYes) {
  RankEntry entry{.score = 5000, .playerName = "OLD", .date = "2026/01/02"};
  for (int board = 0; board < 9; ++board) {
    placeRankEntry(rankTable, board, entry);
    sortRanking(board);
  }
  writeRanking();
  const std::string before = folder.read("save/rank_list_v0120.dat");
  struct Case {
    int (*answer)();
    int32_t scoreLeft;
  } cases[] = {{[] { return 1; }, 5000}, {[] { return 0; }, 0}};
  for (const Case& c : cases) {
    menu_ranking menu;
    menu.set_up();
    menu.ask_score_reset = c.answer;
    menu.update(0);
    tap(menu, kDown);
    tap(menu, kOk);
    EXPECT_EQ(menu.done, 0);
    for (int board = 0; board < 9; ++board) EXPECT_EQ(rankTable.rows[0].score[board], c.scoreLeft) << board;
  }
  const auto bytes = encodeRanking(rankTable);
  EXPECT_NE(before, std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(folder.read("save/rank_list_v0120.dat") == std::string(bytes.begin(), bytes.end()))
      << "the cleared table is written";
}

TEST_F(RankingMenus, TheListCursorStopsAtBothEndsAndRepeatsAfterHalfASecond) {
  menu_ranking_local list;
  list.set_up(0, 1);
  list.update(0);
  tap(list, kUp);
  EXPECT_EQ(list.cursor, 0);
  // Held: one step, then nothing for 30 frames, then a step every frame.
  for (int frame = 1; frame <= 31; ++frame) {
    list.update(kDown);
    EXPECT_EQ(list.cursor, 1) << frame;
  }
  for (int frame = 32; frame <= 40; ++frame) list.update(kDown);
  EXPECT_EQ(list.cursor, 10);
  for (int frame = 0; frame < 200; ++frame) list.update(kDown);
  EXPECT_EQ(list.cursor, 99);
  list.update(0);
  tap(list, kUp);
  EXPECT_EQ(list.cursor, 98);
}

TEST_F(RankingMenus, LeftAndRightReachAllNineLocalBoardsButNotInAWorldList) {
  menu_ranking_local local;
  local.set_up(0, 8);
  local.update(0);
  tap(local, kRight);
  EXPECT_EQ(local.board, 0);
  tap(local, kLeft);
  EXPECT_EQ(local.board, 8);
  for (int k = 0; k < 9; ++k) tap(local, kRight);
  EXPECT_EQ(local.board, 8);
  menu_ranking_local world;
  world.set_up(1, 2);
  world.update(0);
  tap(world, kRight);
  tap(world, kLeft);
  EXPECT_EQ(world.board, 2);
  tap(world, kOk);
  EXPECT_EQ(world.done, 1) << "OK closes a world list";
}

}  // namespace
