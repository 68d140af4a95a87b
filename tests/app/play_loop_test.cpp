// The play loop as a player meets it: screenshots, pause and quitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/play_loop.h"
#include "records/save_data.h"
#include "tests/support/harness.h"
#include "world/run_state.h"

namespace {

namespace fs = std::filesystem;
using harness::frameOf;
using harness::traceOf;

// Decides through the title, the mode select (Normal) and the character
// select; stage 1 plays from about frame 860.
const std::string& kToStageOne = harness::kNewGameScript;

void writeSettings(const harness::GameFolder& g, int screenshotSetting) {
  SaveData d = defaultSaveData();
  d.screenshotSetting = screenshotSetting;
  d.storyEnabled = 0;  // straight into stage 1
  harness::writeSaveData(g, d);
}

std::vector<fs::path> screenshots(const harness::GameFolder& g) {
  static const std::regex name(R"(\d{14}\.bmp)");
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(g.save()))
    if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path());
  return out;
}

TEST(PlayLoop, HoldingTheScreenshotButtonSavesOnePictureBySetting) {
  struct Case {
    int setting;
    int files;
    uintmax_t bytes;  // 24-bit BMP of the whole picture or of the playfield
  } cases[] = {{0, 0, 0}, {1, 1, 54 + 640 * 3 * 480}, {2, 1, 54 + 400 * 3 * 480}};
  for (const Case& c : cases) {
    harness::GameFolder g("shot" + std::to_string(c.setting));
    writeSettings(g, c.setting);
    auto r = harness::runGame(g, {"--frames", "1100"}, kToStageOne + "950 512\n1050 0\n");
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(traceOf(r, "stage").size(), 1u);
    const auto files = screenshots(g);
    ASSERT_EQ(static_cast<int>(files.size()), c.files) << "setting " << c.setting;
    if (c.files) {
      EXPECT_GE(fs::file_size(files[0]), c.bytes * 3 / 4) << "setting " << c.setting;
      EXPECT_LE(fs::file_size(files[0]), c.bytes * 4 / 3 + 1024) << "setting " << c.setting;
    }
  }
}

// Scripted runs draw only the frames they save: the saved pictures (a menu,
// a stage in play with its panels) must be those of a run that draws every
// frame, and the game must go the same way.
TEST(PlayLoop, APictureSavedWithoutTheUnseenFramesDrawnIsTheSame) {
  std::vector<std::string> traces[2];
  std::string pictures[2][2];
  for (int every = 0; every < 2; ++every) {
    harness::GameFolder g("unseen" + std::to_string(every));
    const fs::path menu = g.root / "menu.bmp", stage = g.root / "stage.bmp";
    auto r = harness::runGame(g,
                              {"--frames", "1300", "--shot", std::to_string(705) + ":" + menu.string(), "--shot",
                               std::to_string(1250) + ":" + stage.string()},
                              kToStageOne + "1000 68\n1100 0\n", VELKARO_GAME_BIN, every == 1);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    traces[every] = r.trace;
    std::ifstream m(menu, std::ios::binary), st(stage, std::ios::binary);
    pictures[every][0] = std::string(std::istreambuf_iterator<char>(m), {});
    pictures[every][1] = std::string(std::istreambuf_iterator<char>(st), {});
    ASSERT_GT(pictures[every][1].size(), 640u * 480u * 3u);
  }
  EXPECT_EQ(traces[0], traces[1]);
  EXPECT_TRUE(pictures[0][0] == pictures[1][0]) << "the mode select differs";
  EXPECT_TRUE(pictures[0][1] == pictures[1][1]) << "the stage differs";
}

TEST(PlayLoop, PauseKeyHeldReopensThePause31FramesAfterItCloses) {
  harness::GameFolder g("pause");
  harness::switchStoryOff(g);
  // ESC held throughout; OK (with ESC, which lies outside the button bits)
  // chooses "Back to Game" at the frame ends 1000 and 1100.
  auto r = harness::runGame(g, {"--frames", "1200"},
                            kToStageOne + "950 0 ESC\n1000 16 ESC\n1001 0 ESC\n1100 16 ESC\n1101 0 ESC\n");
  const auto pauses = traceOf(r, "menu_pause");
  ASSERT_EQ(pauses.size(), 3u);
  EXPECT_EQ(frameOf(pauses[0]), 950);
  EXPECT_EQ(frameOf(pauses[1]), 1000 + 31);
  EXPECT_EQ(frameOf(pauses[2]), 1100 + 31);
}

TEST(PlayLoop, QuittingWithRSkipsTheAfterRunSteps) {
  harness::GameFolder g("quit");
  harness::switchStoryOff(g);
  // The ship is moving when R is pressed: the quit is still no takeover.
  auto r = harness::runGame(g, {"--frames", "1400"}, kToStageOne + "900 4\n950 4 R\n951 4\n960 0\n");
  const auto ends = traceOf(r, "stageEnd");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_GE(frameOf(ends[0]), 950);
  EXPECT_LE(frameOf(ends[0]), 952);
  EXPECT_TRUE(traceOf(r, "gameOver").empty());
  EXPECT_TRUE(traceOf(r, "menu_replay_save").empty());
  EXPECT_EQ(traceOf(r, "menuTitle").size(), 2u);  // straight back to the title
}

// A stage that ended in the frame its talk balloon began to wait leaves the
// gate shut; the next stage's set-up opens it, so its first frames run.
TEST(PlayLoop, AStageStartsWithTheTalkGateOpen) {
  run.waitGate = 1;
  run.waitGateDelay = 6;
  run.waitGateLatch = 1;
  resetPlayLoopFlags();
  EXPECT_EQ(run.waitGate, 0);
  EXPECT_EQ(run.waitGateDelay, 0);
  EXPECT_EQ(run.waitGateLatch, 0);
}

}  // namespace
