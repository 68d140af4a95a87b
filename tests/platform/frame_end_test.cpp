#include "platform/frame_end.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/platform.h"
#include "tests/platform/temp_game_folder.h"

namespace {

TEST(FrameEnd, PacingWaitsOnlyForTheRestOfSeventeenMilliseconds) {
  struct Case {
    int now, last, wait;
  } cases[] = {
      {1040, 1000, 0},   // a 40 ms frame gets no extra wait
      {1005, 1000, 12},  // a 5 ms frame waits until 17 ms have passed
      {1017, 1000, 0},  {1016, 1000, 1},
      {1000, 1000, 17}, {-2147483000, 2147483000, 0},  // the counter wrapped: long past
  };
  for (const auto& c : cases) EXPECT_EQ(plat::frameWaitMs(c.now, c.last), c.wait) << c.now << " " << c.last;
}

TEST(FrameEnd, FrameRateWindowClosesOnlyAfterMoreThanOneSecond) {
  int start = 0, counter = 0, shown = -1;
  for (int t = 17; t <= 1000; t += 17) plat::countFrame(t, start, counter, shown);
  EXPECT_EQ(shown, -1);  // 1000 ms is not yet more than a second
  plat::countFrame(1001, start, counter, shown);
  EXPECT_EQ(shown, 59);
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(start, 1001);
}

// Runs frames headless with the options until the game ends itself.
[[noreturn]] void runFrames(const plat::Options& options, bool traceScene) {
  if (plat::start(options) != 0) std::exit(2);
  if (traceScene) plat::trace("menuTitle");
  for (int i = 0; i < 100; ++i) frameEnd();
  std::exit(3);
}

// A headless run with --frames, --shot and --trace ends like a closed window.
TEST(FrameEndDeathTest, FramesOptionEndsTheRunWithTraceAndShot) {
  platform_test::TempGameFolder folder;
  std::string trace = folder.path("trace.txt"), shot = folder.path("shot.bmp");
  plat::Options options;
  options.headless = true;
  options.root = folder.root();
  options.frames = 3;
  options.traceFile = trace;
  options.shots = {{1, shot}};
  EXPECT_EXIT(runFrames(options, true), ::testing::ExitedWithCode(0), "");
  std::ifstream in(trace);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "0 menuTitle\nexit 3\n");
  EXPECT_TRUE(std::filesystem::exists(shot));
}

// ESC with left SHIFT ends the program from any frame.
TEST(FrameEndDeathTest, EscapeWithLeftShiftEndsTheRun) {
  platform_test::TempGameFolder folder;
  folder.write("in.txt", "0 4096 ESC\n5 4096 ESC LSHIFT\n");
  std::string trace = folder.path("trace.txt");
  plat::Options options;
  options.headless = true;
  options.root = folder.root();
  options.inputFile = folder.path("in.txt");
  options.traceFile = trace;
  EXPECT_EXIT(runFrames(options, false), ::testing::ExitedWithCode(0), "");
  std::ifstream in(trace);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "exit 5\n");
}

TEST(FrameEnd, BadInputScriptIsAStartupError) {
  platform_test::TempGameFolder folder;
  folder.write("in.txt", "0 16 NOSUCHKEY\n");
  plat::Options options;
  options.headless = true;
  options.root = folder.root();
  options.inputFile = folder.path("in.txt");
  EXPECT_EQ(plat::start(options), -1);
  options.inputFile = folder.path("missing.txt");
  EXPECT_EQ(plat::start(options), -1);
}

}  // namespace
