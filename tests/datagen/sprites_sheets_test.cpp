// The sprite, explosion and stage sheets: the cut tables hold together, and
// the generated game folder has every sheet at a size that covers its cuts
// with a picture in every cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "assets/tables/cuts.h"
#include "tests/datagen/sprites_bmp.h"

namespace {

namespace fs = std::filesystem;
using datagen_test::hostPath;
using datagen_test::Image;
using datagen_test::readAll;
using datagen_test::readBmp32;

struct NamedSheet {
  std::string label;
  const cuts::Sheet* sheet;
};

// Every sheet with its load group: sheets of one group fill the image
// tables together, so no two of their cuts may land on the same slot.
std::map<std::string, std::vector<const cuts::Sheet*>> loadGroups() {
  // Maps a group label to its sheets; each stage adds two groups, its sprite group and a separate
  // tiles group, so stage tiles are only checked against themselves.
  std::map<std::string, std::vector<const cuts::Sheet*>> groups;
  for (const cuts::Sheet& s : cuts::sharedSheets()) groups["shared"].push_back(&s);
  for (const cuts::StageSheets& st : cuts::stageSheets()) {
    const std::string name = "stage " + std::to_string(st.stageId);
    // The common enemy sheet shares the enemy table with the stage's sheets.
    for (const cuts::Sheet& s : cuts::sharedSheets())
      if (s.path == "data\\teki_gene.bmp") groups[name].push_back(&s);
    // Stages 5 and up load the second explosion sheet: stages 5, 6 and 11 get variant 1, stages 1
    // to 4 get variant 0.
    groups[name].push_back(&cuts::explosionSheet(st.stageId >= 5 ? 1 : 0));
    groups[name].push_back(&st.enemies);
    groups[name].push_back(&st.boss);
    groups[name + " tiles"].push_back(&st.tiles);
  }
  return groups;
}

// Lists each explosion variant once and each shared sheet once, unlike the stage groups, which
// repeat the common enemy sheet per stage; the bounds, drawing and determinism tests all walk this
// list.
std::vector<const cuts::Sheet*> allSheets() {
  std::vector<const cuts::Sheet*> all;
  for (const cuts::Sheet& s : cuts::sharedSheets()) all.push_back(&s);
  all.push_back(&cuts::explosionSheet(0));
  all.push_back(&cuts::explosionSheet(1));
  for (const cuts::StageSheets& st : cuts::stageSheets()) {
    all.push_back(&st.tiles);
    all.push_back(&st.enemies);
    all.push_back(&st.boss);
  }
  return all;
}

TEST(SpriteCuts, RunsStayInsideTheirSheetAndTable) {
  for (const cuts::Sheet* s : allSheets()) {
    SCOPED_TRACE(std::string(s->path));
    for (const cuts::Run& r : s->runs) {
      ASSERT_GT(r.count, 0);
      ASSERT_GT(r.w, 0);
      ASSERT_GT(r.h, 0);
      // The last frame's corner; dx or dy may be negative, so min and max bound both ends. For
      // x=100, count=4 and dx=-16, lastX is 52, so 52 must be at least 0 and 100+w must fit the
      // sheet width.
      const int lastX = r.x + (r.count - 1) * r.dx, lastY = r.y + (r.count - 1) * r.dy;
      EXPECT_GE(std::min(r.x, lastX), 0);
      EXPECT_GE(std::min(r.y, lastY), 0);
      EXPECT_LE(std::max(r.x, lastX) + r.w, s->width) << "row " << r.row;
      EXPECT_LE(std::max(r.y, lastY) + r.h, s->height) << "row " << r.row;
      // A run fills consecutive columns from col, so its last column is col+count-1.
      EXPECT_LE(r.col + r.count, cuts::kTableColumns) << "row " << r.row;
      EXPECT_GE(r.row, 0);
      EXPECT_LT(r.row, 512);  // an image table holds 512 rows of 16
      if (r.table == cuts::Table::Tile) {
        // Tiles whose low four bits are 8..15 have no image.
        EXPECT_LE(r.col + r.count, 8);
        EXPECT_LT(r.row, 16);
      }
    }
  }
}

TEST(SpriteCuts, SheetsLoadedTogetherNeverFillTheSameSlot) {
  for (const auto& [group, sheets] : loadGroups()) {
    std::set<std::tuple<int, int, int>> seen;
    std::set<const cuts::Sheet*> counted;
    for (const cuts::Sheet* s : sheets) {
      // A sheet listed twice in one group is counted only once, so a repeat is not reported as its
      // own cuts colliding with themselves.
      if (!counted.insert(s).second) continue;
      // A slot is keyed by (table, row, column), so equal rows in different tables do not clash.
      for (const cuts::Run& r : s->runs)
        for (int k = 0; k < r.count; ++k)
          EXPECT_TRUE(seen.insert({int(r.table), r.row, r.col + k}).second)
              << group << ": " << s->path << " row " << r.row << " col " << r.col + k << " filled twice";
    }
  }
}

TEST(SpriteCuts, LookupsByStageAndVariant) {
  for (int id : {1, 2, 3, 4, 5, 6, 11}) {
    const cuts::StageSheets* st = cuts::stageSheetsFor(id);
    ASSERT_NE(st, nullptr) << id;
    EXPECT_EQ(st->stageId, id);
  }
  for (int id : {0, 7, 10, 12, -1}) EXPECT_EQ(cuts::stageSheetsFor(id), nullptr) << id;
  // Variant 7 must map to the first explosion sheet, the same as variant 0.
  EXPECT_EQ(cuts::explosionSheet(0).path, "data\\bakuhatu1.bmp");
  EXPECT_EQ(cuts::explosionSheet(1).path, "data\\bakuhatu2.bmp");
  EXPECT_EQ(cuts::explosionSheet(7).path, "data\\bakuhatu1.bmp");
}

// ---- the generated sheets --------------------------------------------------

void expectSheetDrawn(const fs::path& root, const cuts::Sheet& s, std::string_view path) {
  SCOPED_TRACE(std::string(path));
  Image img;
  ASSERT_TRUE(readBmp32(hostPath(root, path), img)) << "missing or not a 32-bit BMP";
  // The picture may be larger than the declared sheet, never smaller.
  EXPECT_GE(img.w, s.width);
  EXPECT_GE(img.h, s.height);
  for (const cuts::Run& r : s.runs)
    for (int k = 0; k < r.count; ++k) {
      if (r.w <= 1 && r.h <= 1) continue;  // a one-pixel stand-in for an image never seen
      const int x0 = r.x + k * r.dx, y0 = r.y + k * r.dy;
      // Stops this helper at the first cell outside the picture, because alpha() indexes the
      // pixels without a range check.
      ASSERT_LE(x0 + r.w, img.w);
      ASSERT_LE(y0 + r.h, img.h);
      int opaque = 0;
      for (int y = y0; y < y0 + r.h; ++y)
        for (int x = x0; x < x0 + r.w; ++x) opaque += img.alpha(x, y) > 24;
      // A cell needs more than max(3, 1% of its area) such pixels: a 32x32 cell needs more than
      // 10, and an 8x8 cell (64/100 = 0) more than 3.
      EXPECT_GT(opaque, std::max(3, r.w * r.h / 100))
          << "row " << r.row << " col " << r.col + k << " is (almost) empty";
    }
}

TEST(SpriteSheets, EveryCutCellHoldsAPicture) {
  const fs::path root = VELKARO_GAME_DIR;
  for (const cuts::Sheet* s : allSheets()) {
    expectSheetDrawn(root, *s, s->path);
    // The alternate file is checked against the same cuts as the main one.
    if (!s->altPath.empty()) expectSheetDrawn(root, *s, s->altPath);
  }
}

TEST(SpriteSheets, GeneratorOutputIsTheSameEveryRun) {
  const fs::path datagen = fs::path(VELKARO_GAME_DIR).parent_path() / "datagen";
  ASSERT_TRUE(fs::exists(datagen)) << datagen;
  // The process id keeps concurrent test runs in separate folders, and the removal clears anything
  // left from an earlier run.
  const fs::path base = fs::temp_directory_path() / ("sprites_determinism_" + std::to_string(::getpid()));
  fs::remove_all(base);
  for (const char* run : {"a", "b"}) {
    const std::string cmd = "'" + datagen.string() + "' '" + (base / run).string() + "' --only art";
    // The generator is run twice, into folders a and b, producing only the art.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const cuts::Sheet* s : allSheets()) {
    const auto a = readAll(hostPath(base / "a", s->path)), b = readAll(hostPath(base / "b", s->path));
    // readAll gives an empty result for a missing file, so this stops two missing files from
    // comparing equal.
    EXPECT_FALSE(a.empty()) << s->path;
    EXPECT_TRUE(a == b) << s->path << " differs between runs";
  }
  fs::remove_all(base);
}

}  // namespace
