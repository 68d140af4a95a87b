/*
 * Checks command-line parsing into plat::Options. A lone positional word controls full screen, and
 * "--" options set harness paths, the frame count, screenshots and replay modes. Some modes force
 * headless running. Malformed or conflicting arguments make parseOptions return false.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds an argv as main would receive it, with the program name first. The strings stay alive in
// the by-value args vector for the whole call. The error text is discarded; only success matters
// here.
bool parse(std::vector<std::string> args, plat::Options& out) {
  std::vector<char*> argv{const_cast<char*>("velkaro")};
  // data() on a non-const string gives the writable char* that argv expects.
  for (auto& a : args) argv.push_back(a.data());
  std::string error;
  return plat::parseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}

// Full screen needs the sole positional word to be exactly "fullscreen": case and a trailing space
// matter, and a second word cancels it. A leading option does not.
TEST(Options, OnlyTheExactWordFullscreenGivesFullScreen) {
  struct Case {
    std::vector<std::string> args;
    bool fullscreen;
  } cases[] = {
      {{"fullscreen"}, true},
      {{"Fullscreen"}, false},
      {{"fullscreen "}, false},
      {{"window"}, false},
      {{}, false},
      {{"fullscreen", "x"}, false},
      {{"--headless", "fullscreen"}, true},
  };
  for (auto& c : cases) {
    plat::Options o;
    ASSERT_TRUE(parse(c.args, o));
    EXPECT_EQ(o.fullscreen, c.fullscreen) << (c.args.empty() ? "" : c.args[0]);
  }
}

// Every harness option that takes a value is given one at once. --shot may repeat, and each one
// becomes a frame:file pair kept in order.
TEST(Options, HarnessOptions) {
  plat::Options o;
  ASSERT_TRUE(
      parse({"--headless", "--root", "/g", "--input", "in.txt", "--debug", "--frames", "120", "--shot", "10:a.bmp",
             "--shot", "20:b.bmp", "--trace", "t.txt", "--input-log", "save\\in.log", "--frame-times", "times.txt"},
            o));
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(o.root, "/g");
  EXPECT_EQ(o.inputFile, "in.txt");
  EXPECT_EQ(o.frames, 120);
  // The second shot must be the second pair, 20 and "b.bmp".
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_EQ(o.shots[1].first, 20);
  EXPECT_EQ(o.shots[1].second, "b.bmp");
  EXPECT_EQ(o.traceFile, "t.txt");
  EXPECT_EQ(o.inputLogFile, "save\\in.log");
  EXPECT_EQ(o.frameTimesFile, "times.txt");
}

// --replay leaves the window on, while --verify-replay and --upload-replay each turn headless on
// by themselves. Each mode fills only its own file field.
TEST(Options, ReplayOptionsAndVerificationRunsHeadless) {
  plat::Options play;
  ASSERT_TRUE(parse({"--replay", "save\\replay_03.dat", "--input", "in.txt", "--debug"}, play));
  EXPECT_EQ(play.replayFile, "save\\replay_03.dat");
  EXPECT_TRUE(play.verifyReplayFile.empty());
  EXPECT_FALSE(play.headless);  // a replay can be watched in the window
  plat::Options verify;
  ASSERT_TRUE(parse({"--verify-replay", "save/demo.dat", "--root", "/g"}, verify));
  EXPECT_EQ(verify.verifyReplayFile, "save/demo.dat");
  EXPECT_TRUE(verify.headless);
  EXPECT_TRUE(verify.replayFile.empty());
  plat::Options upload;
  ASSERT_TRUE(parse({"--upload-replay", "save/replay_01.dat"}, upload));
  EXPECT_EQ(upload.uploadReplayFile, "save/replay_01.dat");
  EXPECT_TRUE(upload.headless);  // no window for a question to the server
}

// Each list lacks a value, has a non-numeric or badly formed value, names an unknown option,
// combines two replay modes, or adds --frames to a verification run.
TEST(Options, MalformedOptionsAreRejected) {
  for (std::vector<std::string> args : {std::vector<std::string>{"--frames"},
                                        {"--frames", "x"},
                                        {"--shot", "12"},
                                        {"--shot", "a:b"},
                                        {"--input-log"},
                                        {"--frame-times"},
                                        {"--bogus"},
                                        {"--replay"},
                                        {"--verify-replay"},
                                        {"--replay", "a.dat", "--verify-replay", "b.dat"},
                                        {"--verify-replay", "b.dat", "--frames", "10"},
                                        {"--upload-replay"},
                                        {"--upload-replay", "a.dat", "--replay", "a.dat"},
                                        {"--verify-replay", "a.dat", "--upload-replay", "a.dat"}}) {
    plat::Options o;
    // args[0] names the failing case; every list here has at least one entry.
    EXPECT_FALSE(parse(args, o)) << args[0];
  }
}

}  // namespace
