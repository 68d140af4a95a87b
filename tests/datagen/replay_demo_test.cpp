// The shipped attract demo (save/replay_00.dat): a sound replay file, the same
// bytes from every generator run, and the very run the game plays from its
// input: stage 1 on Normal, well over a minute, ended by the loss of the last
// life with the score the file records. Pictures of the way go to
// <build>/shots/demo/ for a reviewer to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/replay/input_log.h"
#include "records/replay/replay_record.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::traceOf;

constexpr size_t kFirstRunFrame = kRunFrameStart + 1;  // a run's first updated frame
constexpr int kFramesPerSecond = 60;

std::vector<uint8_t> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path demoPath() { return fs::path(VELKARO_GAME_DIR) / "save" / "replay_00.dat"; }

std::unique_ptr<ReplayRecord> readDemo() {
  auto demo = std::make_unique<ReplayRecord>();
  EXPECT_EQ(decodeReplay(readAll(demoPath()), *demo), ReplayStatus::ok);
  return demo;
}

// Run frames of input the demo holds: up to its last non-zero byte.
size_t recordedFrames(const ReplayRecord& demo) {
  size_t last = kReplayLogBytes;
  while (last > kFirstRunFrame && demo.inputLog[last - 1] == 0) --last;
  return last - kFirstRunFrame;
}

TEST(AttractDemo, IsAGoodReplayOfStageOneOnNormal) {
  const auto demo = readDemo();
  EXPECT_EQ(demo->checksum, replayChecksum(*demo));
  EXPECT_EQ(replayPlayerName(*demo), "DEMO");
  EXPECT_EQ(demo->gameMode, 1);  // Normal, from stage 1
  EXPECT_EQ(demo->character, 0);
  EXPECT_EQ(demo->takeoverCount, 0);
  EXPECT_TRUE(std::all_of(std::begin(demo->equipment), std::end(demo->equipment), [](int v) { return v == 0; }));
  EXPECT_GT(demo->score, 0);
  EXPECT_GE(recordedFrames(*demo), 60u * kFramesPerSecond);
  // Nothing before the run's first frame.
  EXPECT_TRUE(
      std::all_of(demo->inputLog.begin(), demo->inputLog.begin() + kFirstRunFrame, [](uint8_t b) { return b == 0; }));
}

TEST(AttractDemo, TheGeneratorWritesTheSameBytesEveryTime) {
  if (!fs::exists(VELKARO_DATAGEN_BIN)) GTEST_SKIP() << "this build has no generator";
  const fs::path work = fs::temp_directory_path() / ("velkaro-demo-" + std::to_string(::getpid()));
  fs::remove_all(work);
  for (const char* run : {"a", "b"}) {
    std::ostringstream cmd;
    cmd << "'" << VELKARO_DATAGEN_BIN << "' '" << (work / run).string() << "' --only replays 2>'"
        << (work / "stderr.txt").string() << "'";
    fs::create_directories(work);
    ASSERT_EQ(std::system(cmd.str().c_str()), 0) << cmd.str();
    EXPECT_EQ(readAll(work / run / "save" / "replay_00.dat"), readAll(demoPath())) << run;
  }
  fs::remove_all(work);
}

// Through the title, Normal and the first character as the other play tests
// do; the world's first frame is frame end 861, and the run's input of run
// frame 33 + i is the raw word from frame end 861 + i. The shot, magic and
// rapid bits of the log are the default keys' bits of the raw word.
constexpr int kWorldStart = harness::kNewGameWorldStart;
const std::string& kToStageOne = harness::kNewGameScript;

std::string scriptOf(const ReplayRecord& demo, size_t frames) {
  std::string s = kToStageOne;
  int previous = -1;
  for (size_t i = 0; i < frames; ++i) {
    const int word = demo.inputLog[kFirstRunFrame + i];
    if (word != previous) s += std::to_string(kWorldStart + i) + " " + std::to_string(word) + "\n";
    previous = word;
  }
  return s + std::to_string(kWorldStart + frames) + " 0\n";
}

fs::path shotFolder() {
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "demo";
  fs::create_directories(folder);
  return folder;
}

TEST(LongPlayAttractDemo, IsTheRunTheGamePlaysFromItsInput) {
  const auto demo = readDemo();
  const size_t frames = recordedFrames(*demo);
  harness::GameFolder g("attract-demo");
  harness::switchStoryOff(g);
  // The closing sequence after the last life takes 120 frames; then the
  // continue prompt of a live run.
  std::vector<std::string> args{"--input-log", "save\\input.log", "--frames",
                                std::to_string(kWorldStart + frames + 200)};
  for (int second : {20, 45, 70, 90}) {
    const int frame = kWorldStart + second * kFramesPerSecond;
    const fs::path file = shotFolder() / ("demo_" + std::to_string(frame) + "_" + std::to_string(second) + "s.bmp");
    fs::remove(file);
    args.insert(args.end(), {"--shot", std::to_string(frame) + ":" + file.string()});
  }
  const harness::RunResult r = harness::runGame(g, args, scriptOf(*demo, frames));
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  ASSERT_EQ(traceOf(r, "stage").size(), 1u);
  const auto ends = traceOf(r, "stageEnd");
  ASSERT_EQ(ends.size(), 1u);
  std::istringstream end(ends[0]);
  std::string name;
  int frame = 0, id = 0, state = 0, score = 0, lives = -1;
  end >> frame >> name >> id >> state >> score >> lives;
  EXPECT_EQ(id, 1);
  EXPECT_EQ(state, 0);  // lost, not finished
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(score, demo->score);
  // The game logged exactly the demo's input, and the run ended where the
  // demo's input does (a replay of it ends there too).
  const std::vector<uint8_t> played = readAll(g.save() / "input.log");
  ASSERT_EQ(played.size(), frames);
  EXPECT_TRUE(std::equal(played.begin(), played.end(), demo->inputLog.begin() + kFirstRunFrame));
  // Over a minute long, and far past 45 seconds before the last life goes
  // (the closing sequence follows it by 120 frames).
  EXPECT_GE(played.size(), 60u * kFramesPerSecond);
  EXPECT_GE(played.size() - 120, 45u * kFramesPerSecond);
}

}  // namespace
