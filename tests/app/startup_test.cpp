// Start-up and the scene flow, run as a player runs the game: the real
// executable, headless, on the generated data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::GameFolder;
using harness::runGame;
using harness::traceOf;

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::remove(path);
  std::ofstream(path, std::ios::binary) << bytes;
}

// A start that cannot go on says why, on standard error too (a message box
// leaves nothing behind), and ends with a failure code, not 0.
TEST(StartUp, MissingOrWrongEditionAndLanguageFilesEndTheGameWithAFailure) {
  struct Case {
    const char* name;
    const char* folder;
    const char* file;
    const char* content;  // nullptr = delete the file
    const char* message;  // expected on stderr
  } cases[] = {
      {"noversion", "data", "v4_taiken.dat", nullptr, "バージョンファイルがありません"},
      // The tag lies beyond the 15 characters read from the first line.
      {"longversion", "data", "v4_taiken.dat", "0123456789abcdefv4trial\r\n", "バージョンファイルが違います"},
      {"wrongversion", "data", "v4_taiken.dat", "v3trial\r\n", "バージョンファイルが違います"},
      {"nolang", "save", "lang.ini", nullptr, "言語フォルダがありません"},
  };
  for (const Case& c : cases) {
    GameFolder g(c.name);
    if (std::string(c.folder) == "data") g.ownFolder("data");
    const fs::path path = g.root / c.folder / c.file;
    if (c.content) {
      writeFile(path, c.content);
    } else {
      fs::remove(path);
    }
    auto r = runGame(g, {"--frames", "200"});
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_TRUE(traceOf(r, "splash").empty()) << c.name;
    EXPECT_NE(r.stderrText.find(c.message), std::string::npos) << c.name << ": " << r.stderrText;
  }
}

TEST(StartUp, VersionTagWithinFifteenCharactersIsAccepted) {
  GameFolder g("shortversion");
  g.ownFolder("data");
  writeFile(g.root / "data" / "v4_taiken.dat", "12345678v4trial-and-more\r\n");
  auto r = runGame(g, {"--frames", "40"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(traceOf(r, "splash").size(), 1u);
}

TEST(StartUp, MissingSharedSheetEndsWithItsPath) {
  GameFolder g("nooption");
  g.ownFolder("data");
  fs::remove(g.root / "data" / "option.bmp");
  auto r = runGame(g, {"--frames", "400"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.stderrText.find("ファイル読み込みエラー"), std::string::npos) << r.stderrText;
  EXPECT_NE(r.stderrText.find("data\\option.bmp"), std::string::npos) << r.stderrText;
  EXPECT_TRUE(traceOf(r, "menuTitle").empty());
}

TEST(StartUp, MissingSoundChangesNothing) {
  GameFolder g("nosound");
  g.ownFolder("sound");
  fs::remove(g.root / "sound" / "wav_hit.wav");
  fs::remove(g.root / "sound" / "ogg_title.ogg");
  auto r = runGame(g, {"--frames", "600"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.stderrText, "");
  EXPECT_EQ(traceOf(r, "menuTitle").size(), 1u);
}

// A damaged settings file is kept as NAME.damaged beside the fresh one, and
// the temporary files of writes a crash cut short are gone after the start.
TEST(StartUp, DamagedSettingsAreKeptAndLeftoverTemporaryFilesRemoved) {
  GameFolder g("damagedsettings");
  const std::string damaged = "not a settings file";
  writeFile(g.save() / "config_v111.dat", damaged);
  writeFile(g.save() / "config_v111.dat.tmpX1y2Z3", "half a fil");
  writeFile(g.save() / "rank_list_v0120.dat.tmp000000", "");
  auto r = runGame(g, {"--frames", "600"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(traceOf(r, "menuTitle").size(), 1u);
  std::ifstream kept(g.save() / "config_v111.dat.damaged", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
  EXPECT_GT(fs::file_size(g.save() / "config_v111.dat"), damaged.size());
  for (const auto& entry : fs::directory_iterator(g.save()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(StartUp, EscapeWithLeftShiftEndsTheGameFromAnyScene) {
  GameFolder g("escape");
  // ESC alone does nothing outside play; with left SHIFT it ends the game.
  auto r = runGame(g, {"--frames", "2000"}, "0 0\n20 0x1000 ESC\n40 0x1000 ESC LSHIFT\n");
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(r.trace.back(), "exit 40");
}

TEST(SceneFlow, NewGameGoesFromTitleThroughSelectionIntoStageOne) {
  GameFolder g("flow");
  harness::switchStoryOff(g);
  // Decide on the title, the mode (Normal) and the character; each press is
  // a fresh press after a release.
  const std::string& input = harness::kNewGameScript;
  auto r = runGame(g, {"--frames", "1100"}, input);
  EXPECT_EQ(r.exitCode, 0);
  const auto title = traceOf(r, "menuTitle");
  const auto mode = traceOf(r, "select_game_mode");
  const auto chara = traceOf(r, "select_chara");
  const auto stage = traceOf(r, "stage");
  ASSERT_EQ(title.size(), 1u);
  ASSERT_EQ(mode.size(), 1u);
  ASSERT_EQ(chara.size(), 1u);
  ASSERT_EQ(stage.size(), 1u);
  EXPECT_NE(stage[0].find("stage 1"), std::string::npos);
  EXPECT_EQ(r.trace.back(), "exit 1100");
}

}  // namespace
