/*
 * Tests how the platform picks its folders. playerDataFolder builds the player folder from
 * XDG_DATA_HOME and HOME values passed in. chooseGameFolders picks the data and player folders
 * from a root option, the executable's folder and that player folder. Data beside the executable,
 * as a data folder or data.dat, makes that folder serve as both. An executable in bin with the
 * share folder next to it takes data from share and saves to the player folder, a folder with no
 * data still serves as both, and a root option overrides everything. Trailing slashes are dropped.
 */
#include "platform/game_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(GameFolders, PlayerFolderFollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/data/me", "/home/me", "/data/me/velkaro"},
      {"/data/me/", "/home/me", "/data/me/velkaro"},
      {nullptr, "/home/me", "/home/me/.local/share/velkaro"},
      {"", "/home/me/", "/home/me/.local/share/velkaro"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"relative/data", "/home/me", "/home/me/.local/share/velkaro"},
      {nullptr, "/", "/.local/share/velkaro"},
  };
  // An empty XDG value counts as unset, and HOME "/" gives "/.local/share/..." with no doubled
  // slash.
  for (const Case& c : cases)
    EXPECT_EQ(plat::playerDataFolder(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)") << " " << c.home;
}

// The layouts the game meets: a build's game folder or an unpacked copy
// (data beside the executable, archive or folder), an installation
// (bin/ and share/velkaro/), a folder without data, and --root.
TEST(GameFolders, DataBesideTheExecutableElseTheInstalledShareFolder) {
  platform_test::TempGameFolder t;
  const std::string& r = t.root();
  t.write("game/data/v4_taiken.dat", "v4trial\r\n");
  t.write("packed/data.dat", "zip");
  t.write("prefix/share/velkaro/data/v4_taiken.dat", "v4trial\r\n");
  fs::create_directories(r + "/prefix/bin");
  fs::create_directories(r + "/empty");
  // The player folder is passed in rather than read from the environment, so the test does not
  // depend on the real HOME.
  const std::string player = "/home/me/.local/share/velkaro";
  struct Case {
    std::string root, exe;
    plat::GameFolders expected;
  } cases[] = {
      {"", r + "/game", {r + "/game", r + "/game"}},
      {"", r + "/game/", {r + "/game", r + "/game"}},
      {"", r + "/packed", {r + "/packed", r + "/packed"}},
      {"", r + "/prefix/bin", {r + "/prefix/share/velkaro", player}},
      {"", r + "/empty", {r + "/empty", r + "/empty"}},
      {r + "/elsewhere/", r + "/prefix/bin", {r + "/elsewhere", r + "/elsewhere"}},
  };
  for (const Case& c : cases) {
    // Only the installed layout, bin beside share, sends the player folder elsewhere than the data
    // folder.
    const plat::GameFolders f = plat::chooseGameFolders(c.root, c.exe, player);
    EXPECT_EQ(f.data, c.expected.data) << c.exe;
    EXPECT_EQ(f.player, c.expected.player) << c.exe;
  }
}

}  // namespace
