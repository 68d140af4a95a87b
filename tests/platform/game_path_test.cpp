/*
 * Checks that game paths written with backslashes, slashes, doubled separators or "." parts become
 * forward-slash paths relative to the game folder. It also checks that empty, absolute, drive,
 * stream or climbing paths yield nothing, and that a relative path splits at its first folder.
 */
#include "platform/game_path.h"

#include <gtest/gtest.h>

#include "platform/sjis.h"

namespace {

TEST(GamePath, MapsGamePathsBelowTheFolder) {
  struct Case {
    std::string game;
    const char* relative;
  } cases[] = {
      {"data\\font_08.bmp", "data/font_08.bmp"},
      {"save/config_v111.dat", "save/config_v111.dat"},
      {"lang\\jp\\\\list.txt", "lang/jp/list.txt"},
      {".\\data\\.\\x.bmp", "data/x.bmp"},
      {"version.txt", "version.txt"},
      // "表" ends in the byte of a backslash; it must not split the name.
      {plat::sjis("up_data02\\表.csv"), "up_data02/表.csv"},
      {plat::sjis("up_data02\\商品リスト.csv"), "up_data02/商品リスト.csv"},
  };
  // Each case must give a value; the expected path labels a failing case.
  for (const auto& c : cases) {
    auto relative = plat::relativeGamePath(c.game);
    ASSERT_TRUE(relative.has_value()) << c.relative;
    EXPECT_EQ(*relative, c.relative);
  }
}

// Every entry is empty, climbs above the folder, starts at a root or drive, reduces to the folder
// itself ("save\\.." and "."), or carries a ":" stream suffix.
TEST(GamePath, RejectsPathsThatLeaveTheFolder) {
  for (const char* bad : {"", "..\\x.dat", "data\\..\\..\\x", "save/../../etc/passwd", "\\etc\\passwd", "/etc/passwd",
                          "C:\\windows\\x.ini", "save\\..", ".", "save\\x.dat:stream"}) {
    auto relative = plat::relativeGamePath(bad);
    // value_or shows what path was wrongly returned.
    EXPECT_FALSE(relative.has_value()) << bad << " -> " << relative.value_or("");
  }
}

TEST(GamePath, SplitsTheFirstFolder) {
  auto a = plat::splitFirstFolder("data/sub/x.bmp");
  EXPECT_EQ(a.folder, "data");
  EXPECT_EQ(a.rest, "sub/x.bmp");
  // With no separator the folder part is empty and the whole name is the rest.
  auto b = plat::splitFirstFolder("x.bmp");
  EXPECT_EQ(b.folder, "");
  EXPECT_EQ(b.rest, "x.bmp");
}

}  // namespace
