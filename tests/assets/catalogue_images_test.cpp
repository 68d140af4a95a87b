// The catalogue on the generated game data: every cut lands where the game
// looks for it, and a missing sheet is reported by its game path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/catalogue.h"
#include "platform/platform.h"
#include "tests/platform/temp_game_folder.h"
#include "world/object_pool.h"

namespace {

namespace fs = std::filesystem;

// Maps each cut table to the object pool whose images it fills; any table not listed, including
// the particle table, falls to particlePool through the default branch.
ObjectPool& poolOf(cuts::Table table) {
  switch (table) {
    case cuts::Table::Player: return playerPool;
    case cuts::Table::Item: return itemPool;
    case cuts::Table::Enemy: return enemyPool;
    case cuts::Table::PlayerShot: return shotPool;
    case cuts::Table::EnemyBullet: return bulletPool;
    default: return particlePool;
  }
}

// Expects a loaded image of w x h.
::testing::AssertionResult isImage(int handle, int w, int h) {
  // plat::imageSize returning nonzero means the handle holds no loaded image; otherwise the sizes
  // are compared. For example, a 64 x 16 cut read back as 64 x 32 reports "64 x 32 instead of 64 x
  // 16".
  int gotW = 0, gotH = 0;
  if (plat::imageSize(handle, &gotW, &gotH) != 0) return ::testing::AssertionFailure() << "no image " << handle;
  if (gotW != w || gotH != h)
    return ::testing::AssertionFailure() << gotW << " x " << gotH << " instead of " << w << " x " << h;
  return ::testing::AssertionSuccess();
}

// A run describes count cells of w x h side by side in one row of a table. For example, row 2, col
// 3, count 4 checks the cells in columns 3 to 6 of that pool.
void expectCells(const cuts::Sheet& sheet) {
  for (const cuts::Run& run : sheet.runs)
    for (int k = 0; k < run.count; ++k)
      EXPECT_TRUE(isImage(poolOf(run.table).image(run.row, run.col + k), run.w, run.h))
          << sheet.path << " row " << run.row << " col " << run.col + k;
}

// A copy of the generated game folder, started headless.
class CatalogueImagesTest : public ::testing::Test {
 protected:
  // The data and up_data02 folders are copied into a temporary folder so that a test can rename
  // files there without touching the generated tree.
  void SetUp() override {
    const fs::path generated = VELKARO_GAME_DIR;
    if (!fs::exists(generated / "data" / "option.bmp")) GTEST_SKIP() << "no generated game data";
    for (const char* dir : {"data", "up_data02"})
      fs::copy(generated / dir, fs::path(folder.root()) / dir, fs::copy_options::recursive);
  }
  // Start-up is kept out of SetUp so that the missing-sheet test can move a file aside before the
  // platform starts. The started flag lets TearDown shut down only a platform that is still
  // running.
  void start() {
    plat::Options options;
    options.headless = true;
    options.root = folder.root();
    ASSERT_EQ(plat::start(options), 0);
    started = true;
  }
  void TearDown() override {
    if (started) plat::shutdown();
  }
  platform_test::TempGameFolder folder;
  bool started = false;
};

TEST_F(CatalogueImagesTest, EveryCutOfTheSharedSheetsIsLoaded) {
  start();
  // An empty string means every shared sheet loaded; on failure the function returns the game path
  // of the sheet it could not find.
  ASSERT_EQ(tryLoadSharedSheets(), "");
  for (const cuts::Sheet& sheet : cuts::sharedSheets()) expectCells(sheet);
  // The explosion slot is skipped here because loadExplosionSheet loads that sheet separately, as
  // the next test shows.
  for (int k = 0; k < sheet::kCount; ++k) {
    if (k != sheet::kExplosion) {
      EXPECT_GT(sheetImages[k], 0) << "sheet " << k;
    }
  }
  for (int handle : menuImages) EXPECT_GT(handle, 0);
  // interface lists, sizes as the game draws them
  const struct {
    int handle, w, h;
  } ui[] = {
      {hudImages[0][0], 128, 32},
      {hudImages[1][0], 128, 32},
      {hudImages[2][0], 114, 16},
      {hudImages[3][0], 128, 96},
      {hudImages[3][1], 128, 96},
      {hudImages[4][7], 16, 16},
      {hudImages[5][0], 16, 16},
      {hudImages[6][0], 64, 4},
      {hudImages[7][0], 68, 8},
      {hudImages[8][0], 114, 22},
      {windowImages[0][3], 16, 16},
      {windowImages[1][0], 64, 16},
      {windowImages[1][3], 16, 64},
      {windowImages[2][0], 256, 256},
      {windowImages[3][0], 320, 32},
      {sidePanels[0], 120, 480},
      {sidePanels[3], 120, 480},
      {faceImages[0][8 + 3], 128, 128},
      {faceImages[1][8 * 4 + 3], 128, 128},
      {bossMessageImages[0][0], 320, 64},
      {bossMessageImages[0][2], 128, 64},
      {bossMessageImages[1][1], 400, 112},
      {particlePool.image(27, 0), 194, 128},
  };
  for (size_t i = 0; i < std::size(ui); ++i) EXPECT_TRUE(isImage(ui[i].handle, ui[i].w, ui[i].h)) << "entry " << i;
}

TEST_F(CatalogueImagesTest, ExplosionSheetsLoadAndRelease) {
  start();
  for (int variant : {0, 1}) {
    loadExplosionSheet(variant);
    expectCells(cuts::explosionSheet(variant));
    // The handle is read before release so that, afterwards, imageSize on it must fail, which
    // shows the cell image was freed and not just forgotten.
    const int cell = particlePool.image(13, 15);
    releaseExplosionSheet();
    int w = 0, h = 0;
    EXPECT_NE(plat::imageSize(cell, &w, &h), 0);
    EXPECT_EQ(sheetImages[sheet::kExplosion], -1);
  }
}

TEST_F(CatalogueImagesTest, AMissingSheetIsReportedByItsGamePath) {
  const struct {
    const char* hostFile;
    const char* gamePath;
  } cases[] = {
      {"data/option.bmp", "data\\option.bmp"},
      {"up_data02/jiki.bmp", "up_data02\\jiki.bmp"},
      {"up_data02/waku_02.bmp", "up_data02\\waku_02.bmp"},
      {"data/rogo.bmp", "data\\rogo.bmp"},
  };
  for (const auto& c : cases) {
    const fs::path file = fs::path(folder.root()) / c.hostFile;
    const fs::path aside = file.string() + ".aside";
    // One sheet at a time is moved aside and the platform is restarted for each case. Renaming the
    // file back afterwards means every later case sees all the other sheets present, so the
    // reported path can only be the moved one.
    fs::rename(file, aside);
    start();
    EXPECT_EQ(tryLoadSharedSheets(), c.gamePath);
    plat::shutdown();
    started = false;
    fs::rename(aside, file);
  }
}

}  // namespace
